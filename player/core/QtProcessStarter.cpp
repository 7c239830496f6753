/*
 * Starts a program detached after checking its file.
 */
#include "player/core/QtProcessStarter.h"

#include <QFileInfo>
#include <QProcess>

bool QtProcessStarter::startDetached(const QString& program, const QStringList& arguments) {
    // A bare name is looked up in the working directory, not in PATH.
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        return false;
    }
    return QProcess::startDetached(program, arguments);
}
