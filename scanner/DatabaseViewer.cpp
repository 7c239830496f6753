#include "scanner/DatabaseViewer.h"

#include "scanner/DesktopServices.h"

#include <QFileInfo>

void OpenDatabaseViewer(DesktopServices& desktop, const QString& databaseName) {
    const QString viewer = desktop.FindExecutable(QString::fromLatin1(kViewerProgram));
    if (!viewer.isEmpty() && desktop.StartDetached(viewer, {databaseName})) {
        return;
    }
    // Nothing to tell the user when no viewer answers: the database is written either way.
    (void)desktop.OpenUrl(QUrl::fromLocalFile(QFileInfo(databaseName).absoluteFilePath()));
}
