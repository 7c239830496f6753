#pragma once

#include "common/SuiteSettingsFile.h"
#include "common/TagSource.h"

#include <QString>

class SettingsStore;

// Which tag gives a file's fields, one setting for the whole suite, kept beside the code page
// and read at each use for the same reason: another program of the suite may change it.
class TagSourceSetting {
public:
    static inline const QString kSection = QString::fromUtf8(
        common::kSettingsSection.data(), qsizetype(common::kSettingsSection.size()));
    static inline const QString kKey =
        QString::fromUtf8(common::kTagSourceKey.data(), qsizetype(common::kTagSourceKey.size()));

    explicit TagSourceSetting(SettingsStore& store);

    // The stored source; "ID3v1 only" when none is stored or the stored name is unknown.
    [[nodiscard]] common::TagSource Read() const;
    void Write(common::TagSource source);

private:
    SettingsStore& m_store;
};
