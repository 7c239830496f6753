#pragma once

#include <QPalette>

// The suite's windows are drawn white on black.

// Window, frame and button colours.
[[nodiscard]] QPalette WhiteOnBlack(QPalette palette);
// Lists and text boxes: the base they draw their items on and the items' text.
[[nodiscard]] QPalette WhiteOnBlackContents(QPalette palette);
