/*
 * Asks for one line of text in a modal dialog; cancelling gives nullopt, which keeps it distinct
 * from an accepted empty text.
 */
#include "common/desktop/QtInputBox.h"

#include <QInputDialog>

QtInputBox::QtInputBox(QWidget* owner)
    : m_owner(owner) {}

std::optional<QString> QtInputBox::Ask(const QString& title, const QString& prompt,
                                       const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_owner, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}
