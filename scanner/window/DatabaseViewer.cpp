/*
 * Tries kViewerProgram first and falls through to OpenUrl, where the name is made absolute because
 * a file URL cannot carry a relative path.
 */
#include "scanner/window/DatabaseViewer.h"

#include "common/services/ProcessStarter.h"

#include <QFileInfo>

bool OpenDatabaseViewer(ProcessStarter& starter, const QString& databaseName) {
    const QString viewer = starter.FindExecutable(QString::fromLatin1(kViewerProgram));
    if (!viewer.isEmpty() && starter.StartDetached(viewer, {databaseName})) {
        return true;
    }
    return starter.OpenUrl(QUrl::fromLocalFile(QFileInfo(databaseName).absoluteFilePath()));
}
