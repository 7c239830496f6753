#pragma once

#include <cstdint>
#include <string_view>

// The fade time an answer of the fade-time input boxes gives: its leading decimal number
// (leading blanks skipped, an optional sign, digits with an optional fraction), rounded to a
// whole number with halves to the even neighbour. An answer without a number, and a cancelled
// box, give 0; a number beyond the 32-bit range gives the nearest end of that range.
[[nodiscard]] std::int32_t FadeTimeFromAnswer(std::string_view answer);
