#pragma once

#include <QtGlobal>

#include <optional>

// The colour chooser: the chosen colour as 0x00BBGGRR, nothing when the user cancels.
class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    [[nodiscard]] virtual std::optional<quint32> ChooseColor() = 0;
};

// 0x00BBGGRR from the three channels, each 0..255.
[[nodiscard]] constexpr quint32 ToBgr(int red, int green, int blue) {
    return static_cast<quint32>(red & 0xFF) | (static_cast<quint32>(green & 0xFF) << 8) |
           (static_cast<quint32>(blue & 0xFF) << 16);
}
