#pragma once

#include "common/services/SettingsStore.h"

// The settings of one application in the user's configuration directory, through QSettings.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(QString application);
    [[nodiscard]] QString Value(const QString& section, const QString& key) override;
    void SetValue(const QString& section, const QString& key, const QString& value) override;

private:
    QString m_application;
};
