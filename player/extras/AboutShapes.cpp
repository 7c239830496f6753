/*
 * Supplies the rectangles, in window pixels, from which the About window's mask is built.
 */
#include "player/extras/AboutShapes.h"

namespace AboutShapes {

namespace {

// The corners are given as (left, top) to (right, bottom), right and bottom outside.
QRect Corners(int left, int top, int right, int bottom) {
    // QRect takes a size, not a far corner: the oval's 5 to 520 becomes a width of 515.
    return {left, top, right - left, bottom - top};
}

} // namespace

QRect Oval() {
    return Corners(5, 5, 520, 252);
}

QRect Card() {
    return Corners(0, 0, 520, 252);
}

std::vector<QRect> Bites() {
    std::vector<QRect> bites;
    // Bites are 60 wide but 50 apart, so neighbours' bounds overlap by 10: x = 0 covers -20 to 40,
    // x = 50 covers 30 to 90.
    for (int x = 0; x <= 500; x += 50) {
        bites.push_back(Corners(x - 20, -30, x + 40, 25));
    }
    for (int x = 0; x <= 500; x += 50) {
        bites.push_back(Corners(x - 20, 222, x + 40, 277));
    }
    for (int y = 0; y <= 250; y += 50) {
        bites.push_back(Corners(490, y - 20, 545, y + 40));
    }
    for (int y = 0; y <= 250; y += 50) {
        bites.push_back(Corners(-30, y - 20, 25, y + 40));
    }
    bites.push_back(Corners(245, 128, 266, 149));
    return bites;
}

} // namespace AboutShapes
