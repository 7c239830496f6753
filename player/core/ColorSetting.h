#pragma once

#include <QString>

// The display colours are stored as text: the colour value 0x00BBGGRR in decimal after one
// blank (the place of the sign), for example " 255" for pure red.
[[nodiscard]] QString FormatColorSetting(quint32 bgr);

// The colour of a stored text: its leading decimal number, leading blanks skipped. An absent
// or unreadable value, black, and a number that is no colour value all read as 0, which
// callers treat as "no setting".
[[nodiscard]] quint32 ParseColorSetting(const QString& text);
