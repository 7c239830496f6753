/*
 * Shows a message in a modal Qt box, after mapping the interface's icon to Qt's.
 */
#include "renamer/window/QtMessageBoxes.h"

#include <QMessageBox>

void QtMessageBoxes::show(QWidget* parent, Icon icon, const QString& title, const QString& text) {
    QMessageBox box(parent);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    // Runs its own event loop until the user closes the box, so the box can live on the stack.
    box.exec();
}
