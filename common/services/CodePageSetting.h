#pragma once

#include "common/CodePage.h"
#include "common/SuiteSettingsFile.h"

#include <QString>

class SettingsStore;

// The code page of tag text, one setting for the whole suite: set in any of the three windows,
// it holds for all of them. It is kept beside the player's colours, in the suite's settings
// store, and read at each use, since another program may have changed it meanwhile.
class CodePageSetting {
public:
    // Where it is kept in the store.
    static inline const QString kSection = QString::fromUtf8(
        common::kSettingsSection.data(), qsizetype(common::kSettingsSection.size()));
    static inline const QString kKey =
        QString::fromUtf8(common::kCodePageKey.data(), qsizetype(common::kCodePageKey.size()));

    explicit CodePageSetting(SettingsStore& store);

    // The stored page; the default when none is stored or the stored name is unknown.
    [[nodiscard]] common::CodePage Read() const;
    void Write(common::CodePage page);

    // The page a stored value names, and the value that names a page.
    [[nodiscard]] static common::CodePage FromStored(const QString& value);
    [[nodiscard]] static QString ToStored(common::CodePage page);

private:
    SettingsStore& m_store;
};
