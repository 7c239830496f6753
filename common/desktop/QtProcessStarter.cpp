#include "common/desktop/QtProcessStarter.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool QtProcessStarter::StartDetached(const QString& program, const QStringList& arguments) {
    // QProcess would report a missing program only after forking; checking first keeps the
    // answer immediate and the same for every caller.
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        return false;
    }
    return QProcess::startDetached(program, arguments);
}

QString QtProcessStarter::FindExecutable(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

bool QtProcessStarter::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
