#pragma once

#include <QRect>
#include <QString>

class QWidget;
class StepProgressBar;

// The two bars at the bottom of the window: the progress bar for the name "Progress_Bar", the
// status bar for any other name.
[[nodiscard]] QWidget* CreateBar(QWidget* parent, const QRect& rect, const QString& name);

void SetBarRange(StepProgressBar* bar, int maximum, int step);
