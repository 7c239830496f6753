#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

// An entry at the end of `menu`, its object name the one its description uses (such as
// "MP_NI"), so that tests and readers find it by that name.
QAction* AddMenuEntry(QMenu& menu, const char* objectName, const QString& caption,
                      const QKeySequence& shortcut = {});
