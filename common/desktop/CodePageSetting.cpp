/*
 * Loads and stores the code page by name in the user's native settings, opening them anew for each
 * access.
 */
#include "common/desktop/CodePageSetting.h"

#include <QSettings>

namespace {

QSettings SuiteSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, CodePageSetting::kApplication);
}

QString Path() {
    return CodePageSetting::kSection + QLatin1Char('/') + CodePageSetting::kKey;
}

} // namespace

common::CodePage CodePageSetting::Read() {
    return FromStored(SuiteSettings().value(Path()).toString());
}

void CodePageSetting::Write(common::CodePage page) {
    auto settings = SuiteSettings();
    settings.setValue(Path(), ToStored(page));
    // Writes the value out now, so that another program reading the setting can see it.
    settings.sync();
}

common::CodePage CodePageSetting::FromStored(const QString& value) {
    // The view passed to FromName points into this array, which therefore needs a name of its own.
    const QByteArray name = value.toUtf8();
    return common::CodePage::FromName(std::string_view(name.constData(), name.size()))
        .value_or(common::CodePage());
}

QString CodePageSetting::ToStored(common::CodePage page) {
    return QString::fromUtf8(page.Name().data(), static_cast<qsizetype>(page.Name().size()));
}
