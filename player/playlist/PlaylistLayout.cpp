/*
 * Places the playlist window's controls in two stages. At load, design rectangles in twips are
 * shifted into a row and turned into pixels. After that, PlaylistResizeLayout changes only the
 * row's top and the list's rectangle, so the horizontal positions last until the next load.
 */
#include "player/playlist/PlaylistLayout.h"

#include "player/core/PixelTwips.h"

#include <QRectF>

namespace {

// Designed in twips.
constexpr QRectF kList1{0, 0, 6975, 2010};
constexpr QRectF kAddButton{0, 2400, 1095, 300};
constexpr QRectF kEditButton{1320, 2400, 1095, 300};
constexpr QRectF kRemoveButton{2520, 2400, 1095, 300};
constexpr QRectF kVScroll{3720, 2400, 1095, 300};
constexpr double kDesignHeight = 2715;

// The row and the list keep this much of the window's height below the list's top edge.
constexpr int kRowHeight = 25;

} // namespace

PlaylistLayout PlaylistLoadLayout(int twipsX, int twipsY) {
    const double tx = twipsX;
    QRectF scroll = kVScroll;
    // Each left edge is built from the control before it, so the order counts. At 15 twips per
    // pixel the lefts are 75, 1290, 2505 and 3720 twips, or 5, 86, 167 and 248 pixels.
    scroll.moveLeft(5 * tx);
    scroll.setWidth(kRemoveButton.width());
    QRectF add = kAddButton;
    add.moveLeft(scroll.left() + scroll.width() + 8 * tx);
    QRectF edit = kEditButton;
    edit.moveLeft(add.left() + add.width() + 8 * tx);
    QRectF remove = kRemoveButton;
    remove.moveLeft(edit.left() + edit.width() + 8 * tx);

    PlaylistLayout l;
    l.List1 = TwipsToPixels(kList1, twipsX, twipsY);
    l.VScroll = TwipsToPixels(scroll, twipsX, twipsY);
    l.ADD_Button = TwipsToPixels(add, twipsX, twipsY);
    l.Edit_Button = TwipsToPixels(edit, twipsX, twipsY);
    l.Remove_Button = TwipsToPixels(remove, twipsX, twipsY);
    return l;
}

QSize PlaylistLoadSize(int twipsY) {
    // Only the height is used, so the horizontal scale of 1 has no effect; 2715 twips at 15 per
    // pixel give 181.
    return {kPlaylistWidth, TwipsToPixels(QRectF(0, 0, 0, kDesignHeight), 1, twipsY).height()};
}

QPoint PlaylistDockPosition(const QRect& mainFrame) {
    // QRect::bottom() is one less than top plus height and would overlap the frame's last pixel
    // row.
    return {mainFrame.left(), mainFrame.top() + mainFrame.height()};
}

void PlaylistResizeLayout(PlaylistLayout& layout, QSize area) {
    const int rowTop = area.height() - kRowHeight;
    for (QRect* control :
         {&layout.ADD_Button, &layout.Edit_Button, &layout.Remove_Button, &layout.VScroll}) {
        control->moveTop(rowTop);
    }
    layout.List1 = {0, 0, area.width(), rowTop};
}
