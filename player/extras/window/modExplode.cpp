/*
 * Plays a window's opening or closing by stepping its mask through a list of rectangles, with a
 * pause timed to the screen's refresh.
 */
#include "player/extras/window/modExplode.h"

#include "common/services/Waiter.h"
#include "player/extras/ExplodeFrames.h"

#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <cmath>

void ExplodeForm(QWidget& window, Waiter& waiter, int steps, int direction, int frameMs) {
    // Set before show(), so an opening window does not appear whole ahead of its first frame.
    window.setMask(QRegion(0, 0, 1, 1));
    const QSize size = window.size();
    window.show();
    for (const QRect& frame : ExplodeFrames(size.width(), size.height(), steps, direction)) {
        window.setMask(QRegion(frame));
        window.update();
        (void)waiter.Pause(frameMs);
    }
}

int ScreenFrameMs(const QWidget& window) {
    const QScreen* screen = window.screen();
    const double rate = screen != nullptr ? screen->refreshRate() : 60.0;
    if (rate < 20 || rate > 500) {
        return 16;
    }
    // At 60 Hz, 1000 / 60 = 16.67 rounds to 17 ms.
    return static_cast<int>(std::lround(1000.0 / rate));
}
