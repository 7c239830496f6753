/*
 * Creates the window's two bars and sets the range and step of the progress bar.
 */
#include "renamer/window/Progress_Bar.h"

#include "renamer/window/StepProgressBar.h"

#include <QStatusBar>

QWidget* CreateBar(QWidget* parent, const QRect& rect, const QString& name) {
    QWidget* bar = nullptr;
    if (name == QLatin1StringView("Progress_Bar")) {
        bar = new StepProgressBar(parent);
    } else {
        // The bar's place is fixed by rect, so it gets no grip for resizing the window. The parent
        // owns either bar.
        auto* statusBar = new QStatusBar(parent);
        statusBar->setSizeGripEnabled(false);
        bar = statusBar;
    }
    bar->setObjectName(name);
    bar->setGeometry(rect);
    return bar;
}

void SetBarRange(StepProgressBar* bar, int maximum, int step) {
    bar->setRange(0, maximum);
    bar->SetStep(step);
}
