#pragma once

#include <array>

// The circle the about box's picture travels: 36 points, 10 degrees apart, clockwise on the
// screen (y grows downward), starting at the right.
struct AboutPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const AboutPoint&, const AboutPoint&) = default;
};

inline constexpr int kAboutPathPoints = 36;
using AboutPath = std::array<AboutPoint, kAboutPathPoints>;

// The top-left corners for a picture of `pictureW` x `pictureH` inside a client area of
// `clientW` x `clientH`: centred, with a radius of a third of the smaller room left over.
[[nodiscard]] AboutPath ComputeAboutPath(int pictureW, int pictureH, int clientW, int clientH);
