/*
 * Shows a modal box with an OK button, translating the icon to Qt's.
 */
#include "player/core/QtMessageBoxes.h"

#include <QMessageBox>

QtMessageBoxes::QtMessageBoxes(QWidget* owner)
    : m_owner(owner) {}

void QtMessageBoxes::show(Icon icon, const QString& title, const QString& text) {
    QMessageBox::Icon shown = QMessageBox::Information;
    switch (icon) {
    case Icon::Information:
        shown = QMessageBox::Information;
        break;
    case Icon::Exclamation:
        shown = QMessageBox::Warning;
        break;
    case Icon::Critical:
        shown = QMessageBox::Critical;
        break;
    }
    QMessageBox box(shown, title, text, QMessageBox::Ok, m_owner);
    // Blocks until the box is closed. If the owner window is already destroyed, the QPointer is
    // null and the box has no parent.
    box.exec();
}
