#pragma once

#include <cmath>

// Whole-number rounding with halves going to the even neighbour (12.5 -> 12, 13.5 -> 14),
// the rounding of every twips and pixel conversion in the player.
[[nodiscard]] inline long long RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto whole = static_cast<long long>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}
