#pragma once

#include <QString>

// The display colours are stored as text: the colour value 0x00BBGGRR in decimal after one
// blank (the place of the sign), for example " 255" for pure red.
[[nodiscard]] QString FormatColorSetting(quint32 bgr);

// The colour of a stored text: its leading decimal number, leading blanks skipped. An absent
// or unreadable value, black, and a number that is no colour value all read as 0, which
// callers treat as "no setting".
[[nodiscard]] quint32 ParseColorSetting(const QString& text);

// 0x00BBGGRR from the three channels, each 0..255.
[[nodiscard]] constexpr quint32 ToBgr(int red, int green, int blue) {
    return static_cast<quint32>(red & 0xFF) | (static_cast<quint32>(green & 0xFF) << 8) |
           (static_cast<quint32>(blue & 0xFF) << 16);
}
