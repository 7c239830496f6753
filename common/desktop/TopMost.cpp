#include "common/desktop/TopMost.h"

#include <QWidget>
#include <QWindow>

void SetTopMost(QWidget& window, bool topMost) {
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == topMost) {
        if (topMost && window.isVisible()) {
            window.raise();
        }
        return;
    }
    const Qt::WindowFlags changed = flags ^ Qt::WindowStaysOnTopHint;
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        window.setWindowFlags(changed);
        return;
    }
    // QWidget::setWindowFlags would recreate the native window; the window system only
    // needs to hear about the new stacking, so the window keeps its place and size.
    window.overrideWindowFlags(changed);
    handle->setFlags(changed);
}
