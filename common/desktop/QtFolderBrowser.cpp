#include "common/desktop/QtFolderBrowser.h"

#include <QFileDialog>

QtFolderBrowser::QtFolderBrowser(QWidget* owner)
    : m_owner(owner) {}

QString QtFolderBrowser::ChooseFolder(const QString& instruction) {
    // The instruction is the dialog's title: Qt's folder dialog has no line of text of its own.
    return QFileDialog::getExistingDirectory(m_owner, instruction, QString(),
                                             QFileDialog::ShowDirsOnly);
}
