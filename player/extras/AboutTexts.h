#pragma once

#include <QString>

// The texts of the player's About window and of its Help menu's message boxes.
namespace AboutTexts {

// " Version 1.0.0": the program's own version, after the description's line break.
[[nodiscard]] QString VersionLine();
// Description, line break, version: the oval and the scalloped style each have their own.
[[nodiscard]] QString OvalLabel();
[[nodiscard]] QString ScallopedLabel();
[[nodiscard]] QString Credit();

[[nodiscard]] QString ContactTitle();
[[nodiscard]] QString ContactText();
[[nodiscard]] QString QuilletTitle();
[[nodiscard]] QString QuilletText();
[[nodiscard]] QString DorvaneTitle();
[[nodiscard]] QString DorvaneText();

} // namespace AboutTexts
