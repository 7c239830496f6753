#include "scanner/window/AboutPath.h"

#include <cmath>

AboutPath ComputeAboutPath(int pictureW, int pictureH, int clientW, int clientH) {
    // Degrees to radians with pi taken as 3.1415927: every point lands on the pixel of the about
    // box's design, where a truer pi would move some of them by one.
    constexpr double kRadiansPerDegree = 0.01745329277777778;
    const int roomX = clientW - pictureW;
    const int roomY = clientH - pictureH;
    const int cx = roomX / 2;
    const int cy = roomY / 2;
    const int r = roomX > roomY ? roomY / 3 : roomX / 3;
    AboutPath path;
    for (int k = 0; k < kAboutPathPoints; ++k) {
        const double a = 10.0 * k * kRadiansPerDegree;
        path[static_cast<std::size_t>(k)] = {static_cast<int>(cx + r * std::cos(a)),
                                             static_cast<int>(cy + r * std::sin(a))};
    }
    return path;
}
