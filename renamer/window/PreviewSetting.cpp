/*
 * Keeps the preview switch in the settings store as "1" or "0"; any text but "0" reads as on.
 */
#include "renamer/window/PreviewSetting.h"

#include "common/services/SettingsStore.h"

PreviewSetting::PreviewSetting(SettingsStore& store)
    : m_store(store) {}

bool PreviewSetting::Read() const {
    return m_store.Value(kSection, kKey) != QStringLiteral("0");
}

void PreviewSetting::Write(bool on) {
    m_store.SetValue(kSection, kKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}
