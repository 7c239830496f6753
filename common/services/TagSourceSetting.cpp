/*
 * Keeps the tag source in the store by name, so a written setting reads back only while
 * TagSourceName and TagSourceFromName agree on the spelling.
 */
#include "common/services/TagSourceSetting.h"

#include "common/services/SettingsStore.h"

TagSourceSetting::TagSourceSetting(SettingsStore& store)
    : m_store(store) {}

common::TagSource TagSourceSetting::Read() const {
    const QByteArray name = m_store.Value(kSection, kKey).toUtf8();
    // The bytes stay owned by `name`; the view must not outlive it.
    return common::TagSourceFromName(std::string_view(name.constData(), size_t(name.size())))
        .value_or(common::TagSource::Id3v1Only);
}

void TagSourceSetting::Write(common::TagSource source) {
    const std::string_view name = common::TagSourceName(source);
    m_store.SetValue(kSection, kKey, QString::fromUtf8(name.data(), qsizetype(name.size())));
}
