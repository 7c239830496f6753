#pragma once

#include <cstddef>

namespace common {

// Length of the UTF-8 character that starts with `lead`; a stray byte counts as one.
[[nodiscard]] constexpr std::size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace common
