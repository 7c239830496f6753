#pragma once

#include <string>
#include <string_view>

// Names and tag text as a line of output shows them: a C0 control character or DEL could split
// the line or steer the terminal, so each becomes "?".
namespace common {

[[nodiscard]] constexpr bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

[[nodiscard]] inline std::string WithoutControls(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        if (IsControl(static_cast<unsigned char>(c))) {
            c = '?';
        }
    }
    return shown;
}

} // namespace common
