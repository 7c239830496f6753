#include "common/desktop/CodePageSetting.h"

#include <QSettings>
#include <QString>

namespace {

// The player's settings file, which already outlives a run.
QSettings SuiteSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Tarvish's Velmora98"));
}

const QString kKey = QStringLiteral("Settings/CodePage");

} // namespace

common::CodePage CodePageSetting::Read() {
    const QByteArray name = SuiteSettings().value(kKey).toString().toUtf8();
    return common::CodePage::FromName(std::string_view(name.constData(), name.size()))
        .value_or(common::CodePage());
}

void CodePageSetting::Write(common::CodePage page) {
    auto settings = SuiteSettings();
    settings.setValue(
        kKey, QString::fromUtf8(page.Name().data(), static_cast<qsizetype>(page.Name().size())));
    settings.sync();
}
