#pragma once

#include <QRect>

#include <vector>

// The visible rectangles of the opening (direction 1) or closing (any other direction)
// animation of a window of width x height pixels, first frame first. Each rectangle is in
// window coordinates; its right and bottom edges lie outside it.
[[nodiscard]] std::vector<QRect> ExplodeFrames(int width, int height, int steps, int direction);
