/*
 * Passes the component's rectangle to and from its view widget unchanged.
 */
#include "player/core/media/MediaPlayer.h"

#include <QWidget>

void MediaPlayer::setPlacement(const QRect& rect) {
    view()->setGeometry(rect);
}

QRect MediaPlayer::placement() {
    return view()->geometry();
}
