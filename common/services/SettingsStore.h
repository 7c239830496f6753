#pragma once

#include <QString>

// The per-user settings store: application, section, key and a text value.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // "" when the key is absent.
    [[nodiscard]] virtual QString Value(const QString& section, const QString& key) = 0;
    virtual void SetValue(const QString& section, const QString& key, const QString& value) = 0;
};
