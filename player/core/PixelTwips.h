#pragma once

#include <QRect>
#include <QRectF>

// A twip is 1/1440 of an inch; at 96 dots per inch a pixel is 15 twips.
inline constexpr double kTwipsPerInch = 1440.0;

// Twips per pixel for a screen of `logicalDpi`, rounded to a whole number (halves to even).
[[nodiscard]] int TwipsPerPixel(double logicalDpi);

// A rectangle in twips turned into whole pixels of a screen with the given twips per pixel.
[[nodiscard]] QRect TwipsToPixels(const QRectF& twips, int twipsX, int twipsY);
