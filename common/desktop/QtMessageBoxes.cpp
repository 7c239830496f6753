/*
 * Shows message boxes by building a fresh QMessageBox per call, with the service's icon mapped to
 * Qt's and the current owner as parent. Apart from Notify, the methods run the box in a nested
 * event loop and return once it is closed, so other events are still handled meanwhile. Answers
 * come from the result of exec or, for an offer, from the check box.
 */
#include "common/desktop/QtMessageBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon ShownIcon(MessageBoxes::Icon icon) {
    switch (icon) {
    case MessageBoxes::Icon::None:
        return QMessageBox::NoIcon;
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QWidget* owner)
    : m_owner(owner) {}

void QtMessageBoxes::Show(Icon icon, const QString& title, const QString& text) {
    QMessageBox box(ShownIcon(icon), title, text, QMessageBox::Ok, m_owner);
    box.exec();
}

void QtMessageBoxes::Notify(Icon icon, const QString& title, const QString& text) {
    // The box must outlive this call, because show returns at once; it is therefore on the heap
    // and deletes itself when closed.
    auto* box = new QMessageBox(ShownIcon(icon), title, text, QMessageBox::Ok, m_owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool QtMessageBoxes::AskYesNo(Icon icon, const QString& title, const QString& text) {
    QMessageBox box(ShownIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, m_owner);
    return box.exec() == QMessageBox::Yes;
}

bool QtMessageBoxes::ShowOffering(Icon icon, const QString& title, const QString& text,
                                  const QString& offer) {
    QMessageBox box(ShownIcon(icon), title, text, QMessageBox::Ok, m_owner);
    // The box owns the check box, so its state has to be read before the box goes out of scope.
    auto* check = new QCheckBox(offer, &box);
    box.setCheckBox(check);
    box.exec();
    return check->isChecked();
}

void QtMessageBoxes::ShowWithDetails(Icon icon, const QString& title, const QString& text,
                                     const QString& details) {
    QMessageBox box(ShownIcon(icon), title, text, QMessageBox::Ok, m_owner);
    box.setDetailedText(details);
    // Qt captions its button "Show Details..."; the box names it plainly.
    for (QAbstractButton* button : box.buttons()) {
        // setDetailedText has just added the details button with ActionRole, while OK has
        // AcceptRole, so only the former is renamed.
        if (box.buttonRole(button) == QMessageBox::ActionRole) {
            button->setText(QCoreApplication::translate("QtMessageBoxes", "Details"));
        }
    }
    box.exec();
}

bool QtMessageBoxes::AskYesNoDefaultNo(Icon icon, const QString& title, const QString& text) {
    QMessageBox box(ShownIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, m_owner);
    // Enter and Escape both answer No, so true needs a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
