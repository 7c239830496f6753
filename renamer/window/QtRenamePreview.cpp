/*
 * Shows a rename plan in a modal dialog and returns the user's answer. Confirm builds the dialog
 * anew for each plan, with List making its list boxes, and blocks until it closes.
 */
#include "renamer/window/QtRenamePreview.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the list. Lines can't be selected, as the plan is only there to be read.
QListWidget* List(QWidget* parent, const char* name, const QStringList& lines) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(lines);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

} // namespace

QtRenamePreview::QtRenamePreview(QWidget* owner)
    : m_owner(owner) {}

bool QtRenamePreview::Confirm(const Plan& plan) {
    // If the owner has been destroyed, the pointer is null and the dialog opens without a parent.
    QDialog dialog(m_owner);
    dialog.setObjectName(QStringLiteral("RenamePreview"));
    dialog.setWindowTitle(
        QCoreApplication::translate("QtRenamePreview", "Rename in %1").arg(plan.directory));
    dialog.resize(640, 480);
    auto* layout = new QVBoxLayout(&dialog);
    auto* counts = new QLabel(plan.counts, &dialog);
    counts->setObjectName(QStringLiteral("Counts"));
    layout->addWidget(counts);
    // The stretch factors 3 and 1 give the renames the larger share of the height.
    layout->addWidget(List(&dialog, "Renames", plan.renames), 3);
    if (!plan.leftAlone.isEmpty()) {
        layout->addWidget(
            new QLabel(QCoreApplication::translate("QtRenamePreview", "Left alone:"), &dialog));
        layout->addWidget(List(&dialog, "LeftAlone", plan.leftAlone), 1);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* rename = buttons->addButton(
        QCoreApplication::translate("QtRenamePreview", "Rename"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("QtRenamePreview", "Cancel"),
                       QDialogButtonBox::RejectRole);
    // With nothing to rename, the dialog can only be cancelled or closed.
    rename->setEnabled(!plan.renames.isEmpty());
    rename->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Closing the window or pressing Escape rejects the dialog, so it counts as Cancel.
    return dialog.exec() == QDialog::Accepted;
}
