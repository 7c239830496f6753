#pragma once

#include "common/CodePage.h"

// The code page of tag text, one setting for the whole suite: set in any of the three windows,
// it holds for all of them. It is kept beside the player's colours.
class CodePageSetting {
public:
    // The stored page; the default when none is stored or the stored name is unknown.
    [[nodiscard]] static common::CodePage Read();
    static void Write(common::CodePage page);
};
