#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Tag bytes are Windows-1252 text. Everything that shows tag text, compares it or turns it
// into a file name or a database line converts it here, so it becomes valid UTF-8.
namespace common {

// The Unicode character of one Windows-1252 byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value so that
// they survive a round trip.
[[nodiscard]] char32_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a character, or nothing when the code page lacks it.
[[nodiscard]] std::optional<unsigned char> UnicodeToCp1252(char32_t ch);

[[nodiscard]] std::string Cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 lacks, and malformed UTF-8, become '?'.
[[nodiscard]] std::string Utf8ToCp1252(std::string_view utf8);

} // namespace common
