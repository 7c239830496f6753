/*
 * Puts pictures on buttons and carries them over into a menu. The buttons must be finished first,
 * since AddSystemMenuEntries copies the icon and accessible name each has at that moment and finds
 * it by its number as object name.
 */
#include "scanner/window/ButtonBitmap.h"

#include "scanner/window/ControlIds.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QMenu>

QPixmap SetButtonBitmap(const QImage& picture, QAbstractButton* button) {
    const QSize client = button->contentsRect().size();
    QPixmap stretched =
        QPixmap::fromImage(picture.scaled(client, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    button->setIcon(QIcon(stretched));
    button->setIconSize(client);
    return stretched;
}

void AddSystemMenuEntries(QWidget* window, QMenu* menu) {
    // Each one goes in front of the ones before: the menu then reads RUN, ABOUT, OFF.
    QAction* front = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    // With Minimize first in the menu, the separator lands before it, then OFF before the
    // separator, ABOUT before OFF and RUN before ABOUT.
    front = menu->insertSeparator(front);
    for (const int id : {ControlIds::kOff, ControlIds::kAbout, ControlIds::kRun}) {
        auto* button = window->findChild<QAbstractButton*>(QString::number(id));
        if (button == nullptr) {
            continue;
        }
        auto* action = new QAction(button->icon(), button->accessibleName(), menu);
        action->setObjectName(QString::number(id));
        QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
        menu->insertAction(front, action);
        front = action;
    }
}
