/*
 * Each frame is the window inset on every side by the fraction i / steps of its width or height,
 * and the direction decides only the order of the frames.
 */
#include "player/extras/ExplodeFrames.h"

#include "player/core/RoundHalfEven.h"

namespace {

// For 520 x 252 with 25 steps, i = 12 gives edges 250, 121, 270 and 131, a rectangle of 20 x 10.
QRect Frame(int width, int height, int i, int steps) {
    const double f = static_cast<double>(i) / steps;
    const auto left = static_cast<int>(RoundHalfEven(width * f));
    const auto top = static_cast<int>(RoundHalfEven(height * f));
    const auto right = static_cast<int>(RoundHalfEven(width * (1 - f)));
    const auto bottom = static_cast<int>(RoundHalfEven(height * (1 - f)));
    return {left, top, right - left, bottom - top};
}

} // namespace

std::vector<QRect> ExplodeFrames(int width, int height, int steps, int direction) {
    std::vector<QRect> frames;
    // A negative count would otherwise turn into a huge size in reserve().
    if (steps <= 0) {
        return frames;
    }
    // 25 steps give 12 frames: round(12.5) is 12.
    const auto n = static_cast<int>(RoundHalfEven(steps / 2.0));
    frames.reserve(static_cast<std::size_t>(n));
    // i = n is the smallest frame and i = 1 the largest, one step short of the whole window, so
    // opening counts down.
    if (direction == 1) {
        for (int i = n; i >= 1; --i) {
            frames.push_back(Frame(width, height, i, steps));
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            frames.push_back(Frame(width, height, i, steps));
        }
    }
    return frames;
}
