/*
 * Appends one captioned action to a menu, which owns it, and returns it for the caller to connect.
 */
#include "common/desktop/MenuEntry.h"

#include <QAction>
#include <QMenu>

QAction* AddMenuEntry(QMenu& menu, const char* objectName, const QString& caption,
                      const QKeySequence& shortcut) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1StringView(objectName));
    action->setShortcut(shortcut);
    return action;
}
