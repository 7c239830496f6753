#include "common/desktop/QtProcessStarter.h"

#include <QCoreApplication>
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
    // QDesktopServices counts xdg-open's start as success, also when it then finds no program
    // for the document and exits 3 or 4: for a file, run it and hear its answer.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !url.isLocalFile()) {
        return QDesktopServices::openUrl(url);
    }
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.toLocalFile()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    // Most desktops' openers hand the document on and end at once; one still running after
    // this long is running the viewer itself.
    constexpr int kAnswerWithinMs = 3000;
    if (process->waitForFinished(kAnswerWithinMs)) {
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}
