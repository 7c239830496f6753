/*
 * Forwards each request to Qt, with program lookup going to QStandardPaths, detached starts to
 * QProcess and documents to QDesktopServices, and returns Qt's result unchanged.
 */
#include "scanner/QtDesktopServices.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

QString QtDesktopServices::FindExecutable(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

bool QtDesktopServices::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtDesktopServices::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
