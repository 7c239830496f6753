#pragma once

class QWidget;
class Waiter;

// Opens (direction 1) or closes (any other direction) `window` through its mask: a centred
// rectangle grows from a sliver to almost the whole window, or shrinks back. Shows the window
// and returns with the last frame's mask set; the caller decides what follows.
// Each frame stays up `frameMs` while events run, through `waiter`: once the program ends the
// frames follow each other without a wait.
void ExplodeForm(QWidget& window, Waiter& waiter, int steps, int direction, int frameMs);

// One frame per refresh of the window's screen, so that every frame reaches the screen.
[[nodiscard]] int ScreenFrameMs(const QWidget& window);
