/*
 * Converts between screen resolution, twips and whole pixels.
 */
#include "player/core/PixelTwips.h"

#include "player/core/RoundHalfEven.h"

int TwipsPerPixel(double logicalDpi) {
    // Guards the division; 15 is the value for 96 dpi, while 144 dpi gives 10.
    if (logicalDpi <= 0) {
        return 15;
    }
    return static_cast<int>(RoundHalfEven(kTwipsPerInch / logicalDpi));
}

QRect TwipsToPixels(const QRectF& twips, int twipsX, int twipsY) {
    // Convert the edges rather than the sizes so that adjacent rectangles stay adjacent.
    const auto left = static_cast<int>(RoundHalfEven(twips.left() / twipsX));
    const auto top = static_cast<int>(RoundHalfEven(twips.top() / twipsY));
    const auto right = static_cast<int>(RoundHalfEven(twips.right() / twipsX));
    const auto bottom = static_cast<int>(RoundHalfEven(twips.bottom() / twipsY));
    // At 15 twips, spans 0-100 and 100-200 become 0-7 and 7-13: widths differ, but no gap opens.
    return {left, top, right - left, bottom - top};
}
