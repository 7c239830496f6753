#pragma once

#include <QRect>

#include <vector>

// The two outlines of the About window, in its pixels (520 x 252).
namespace AboutShapes {

// The bounding rectangle of the oval style's ellipse: (5, 5) to (520, 252).
[[nodiscard]] QRect Oval();

// The card of the scalloped style; the bites and the hole are cut out of it.
[[nodiscard]] QRect Card();

// The bounding rectangles of the ellipses that bite the card's four edges, then the hole in
// its middle.
[[nodiscard]] std::vector<QRect> Bites();

} // namespace AboutShapes
