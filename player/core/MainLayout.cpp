/*
 * Computes the main window's layout as plain numbers, without touching a widget. The media
 * component's rectangle is the anchor: the buttons are placed to its left and the two bar frames
 * at its right edge. Later lines read rectangles filled in earlier, so the order matters.
 */
#include "player/core/MainLayout.h"

namespace {

// Designed in twips.
constexpr double kClientWidth = 5160;
constexpr double kClientHeight = 1575;
constexpr QRectF kPlayer1{120, 0, 4935, 1480};
constexpr double kFadeButtonHeight = 255;
constexpr double kBarFrameHeight = 500;
constexpr double kBarWidth = 1095;
constexpr double kBarHeight = 200;

} // namespace

MainLayout ComputeMainLayout(int twipsX, int twipsY) {
    const double tx = twipsX;
    const double ty = twipsY;
    MainLayout l;
    l.client = {kClientWidth, kClientHeight};
    l.Player1 = kPlayer1;

    l.Back1.setSize({20 * tx, 19 * ty});
    l.For1.setSize({20 * tx, 19 * ty});
    l.AMov1 = {45 * tx, 23 * ty, 192 * tx, 73 * ty};
    const QRectF& mov = l.AMov1;
    // At 15 twips per pixel the component starts at 675, For1 at 420 and Back1 at 120; both are
    // 300 wide, so they touch at 420.
    l.For1.moveTo(mov.left() - 17 * tx, mov.top() + 50 * ty);
    l.Back1.moveTo(mov.left() - 37 * tx, mov.top() + 50 * ty);

    l.VolumeF = {mov.width() + mov.left(), 18 * ty, 85 * tx, kBarFrameHeight};
    // Centres the bar in its frame: (1275 - 1095) / 2 = 90 at 15 twips per pixel.
    l.VolumeH = {(l.VolumeF.width() - kBarWidth) / 2, 14 * ty, kBarWidth, kBarHeight};
    l.PlayrateF = {mov.width() + mov.left(), l.VolumeF.top() + l.VolumeF.height() + 4 * ty, 85 * tx,
                   kBarFrameHeight};
    l.PlayrateH = {(l.PlayrateF.width() - kBarWidth) / 2, 14 * ty, kBarWidth, kBarHeight};

    l.F_IN.setSize({l.For1.width(), kFadeButtonHeight});
    l.F_Out.setSize({l.F_IN.width(), kFadeButtonHeight});
    // Starting at the middle of Back1 centres the fade buttons over the seam between Back1 and
    // For1.
    l.F_IN.moveLeft(l.Back1.left() + l.Back1.width() / 2);
    l.F_Out.moveLeft(l.F_IN.left());
    l.F_IN.moveTop(mov.top() + 3 * ty);
    l.F_Out.moveTop(l.F_IN.top() + l.F_IN.height() + 8 * ty);
    return l;
}
