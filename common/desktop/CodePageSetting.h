#pragma once

#include "common/CodePage.h"

#include <QString>

// The code page of tag text, one setting for the whole suite: set in any of the three windows,
// it holds for all of them. It is kept beside the player's colours, in the player's settings.
class CodePageSetting {
public:
    // Where it is kept: the player's settings application, this section and key.
    static inline const QString kApplication = QStringLiteral("Tarvish's Velmora98");
    static inline const QString kSection = QStringLiteral("Settings");
    static inline const QString kKey = QStringLiteral("CodePage");

    // The stored page; the default when none is stored or the stored name is unknown.
    [[nodiscard]] static common::CodePage Read();
    static void Write(common::CodePage page);

    // The page a stored value names, and the value that names a page.
    [[nodiscard]] static common::CodePage FromStored(const QString& value);
    [[nodiscard]] static QString ToStored(common::CodePage page);
};
