#pragma once

#include <QString>

class SettingsStore;

// Whether the renamer's window shows its plan before a run: on unless the user turned it off.
// Read at each run from the store, which owns it.
class PreviewSetting {
public:
    static inline const QString kSection = QStringLiteral("Quillet");
    static inline const QString kKey = QStringLiteral("PreviewBeforeRenaming");

    explicit PreviewSetting(SettingsStore& store);

    [[nodiscard]] bool Read() const;
    void Write(bool on);

private:
    SettingsStore& m_store;
};
