#pragma once

#include <string>
#include <string_view>

// Names and tag text as a line of output shows them: a C0 control character or DEL could split
// the line or steer the terminal, so each becomes "?".
namespace common {

[[nodiscard]] constexpr bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The UTF-8 length of a character at the start of `text` that ends a line in Unicode text
// although it is no C0 control: U+0085 (next line), U+2028 and U+2029 (line and paragraph
// separators); 0 for any other.
[[nodiscard]] constexpr std::size_t LineBreakLength(std::string_view text) {
    if (text.size() >= 2 && text[0] == '\xC2' && text[1] == '\x85') {
        return 2;
    }
    if (text.size() >= 3 && text[0] == '\xE2' && text[1] == '\x80' &&
        (text[2] == '\xA8' || text[2] == '\xA9')) {
        return 3;
    }
    return 0;
}

// The same for a bidirectional control (U+202A to U+202E, U+2066 to U+2069), which can make
// the end of a name read as something else.
[[nodiscard]] constexpr std::size_t BidiControlLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '\xE2') {
        return 0;
    }
    const auto last = static_cast<unsigned char>(text[2]);
    const bool embedding = text[1] == '\x80' && last >= 0xAA && last <= 0xAE;
    const bool isolate = text[1] == '\x81' && last >= 0xA6 && last <= 0xA9;
    return embedding || isolate ? 3 : 0;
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
