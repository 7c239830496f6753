/*
 * Asks where to save the database and which directory to scan. The save dialog opens on the
 * current file's folder and name; the scan dialog starts at the desktop or, if that is no
 * directory, at home. Cancelling gives nullopt from the first and an empty string from the second.
 */
#include "common/desktop/QtScannerDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

std::optional<QString> QtScannerDialogs::SaveDatabaseName(const QString& current,
                                                          bool askBeforeReplacing) {
    const QFileInfo info(current);
    QFileDialog dialog(m_owner,
                       QCoreApplication::translate(
                           "QtScannerDialogs", "Select filename where database should be saved:"),
                       info.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // "*" is how a Linux dialog says all files; "*.*" would hide names without a dot.
    dialog.setNameFilters(
        {QCoreApplication::translate("QtScannerDialogs", "Database Text Files (*.txt)"),
         QCoreApplication::translate("QtScannerDialogs", "All Files (*)")});
    // A name typed without a suffix gets this one: "songs" comes back as "songs.txt".
    dialog.setDefaultSuffix(u"txt"_s);
    // The option is a negative one, hence the inversion: with askBeforeReplacing false, an
    // existing file is taken without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askBeforeReplacing);
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

QString QtScannerDialogs::ScanDirectory() {
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // writableLocation can name a directory that does not exist.
    if (!QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    return QFileDialog::getExistingDirectory(
        m_owner,
        QCoreApplication::translate("QtScannerDialogs",
                                    "Select directory or drive to be scanned for MP3s..."),
        start, QFileDialog::ShowDirsOnly);
}
