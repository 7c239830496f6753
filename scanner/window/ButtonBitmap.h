#pragma once

#include <QPixmap>

class QAbstractButton;
class QImage;
class QMenu;
class QWidget;

// The picture stretched over the button's whole client area and set as its only face.
QPixmap SetButtonBitmap(const QImage& picture, QAbstractButton* button);

// Linux window managers own the system menu, so the window's context menu stands in for it:
// RUN, ABOUT and OFF with their pictures go in front of `menu`'s own entries, followed by a
// separator. Each entry clicks the button of the same number in `window`.
void AddSystemMenuEntries(QWidget* window, QMenu* menu);
