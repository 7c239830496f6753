/*
 * Stores a code page as the UTF-8 text of its name; Read and Write only carry that text between
 * the store and the two static converters.
 */
#include "common/services/CodePageSetting.h"

#include "common/services/SettingsStore.h"

CodePageSetting::CodePageSetting(SettingsStore& store)
    : m_store(store) {}

common::CodePage CodePageSetting::Read() const {
    return FromStored(m_store.Value(kSection, kKey));
}

void CodePageSetting::Write(common::CodePage page) {
    m_store.SetValue(kSection, kKey, ToStored(page));
}

common::CodePage CodePageSetting::FromStored(const QString& value) {
    const QByteArray name = value.toUtf8();
    // The view borrows the bytes of `name`, so that local has to live through the lookup.
    return common::CodePage::FromName(std::string_view(name.constData(), name.size()))
        .value_or(common::CodePage());
}

QString CodePageSetting::ToStored(common::CodePage page) {
    return QString::fromUtf8(page.Name().data(), static_cast<qsizetype>(page.Name().size()));
}
