#pragma once

class QWidget;

// Opens (direction 1) or closes (any other direction) `window` through its mask: a centred
// rectangle grows from a sliver to almost the whole window, or shrinks back. Shows the window
// and returns with the last frame's mask set; the caller decides what follows.
// `frameMs` is how long each frame stays up while events run; 0 only lets pending events run.
void ExplodeForm(QWidget& window, int steps, int direction, int frameMs);

// One frame per refresh of the window's screen, so that every frame reaches the screen.
[[nodiscard]] int ScreenFrameMs(const QWidget& window);
