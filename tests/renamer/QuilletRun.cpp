/*
 * Runs quillet's command line either as a child process or by calling RunCommandLine inside the
 * test, and returns the same kind of Result from both. Setups that fail end the test program
 * through qFatal. TreeSnapshot serves to compare a folder before and after such a run.
 */
#include "QuilletRun.h"

#include "renamer/core/CommandLine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <sstream>

Result Quillet(const QString& workingDir, const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/quillet"), args);
    // This also catches a program that could not be started, since waitForFinished is then false.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        qFatal("quillet did not finish");
    }
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

Result QuilletInProcess(const QString& workingDir, const QStringList& args) {
    // The current directory belongs to the whole process, so it is put back after the call, and no
    // other thread may rely on it meanwhile.
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(workingDir)) {
        qFatal("cannot enter %s", qPrintable(workingDir));
    }
    std::vector<std::string> arguments;
    for (const auto& arg : args) {
        arguments.push_back(arg.toStdString());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = quillet::RunCommandLine(arguments, out, err);
    (void)QDir::setCurrent(previous);
    return {QByteArray::fromStdString(out.str()), QByteArray::fromStdString(err.str()), status};
}

std::map<QString, QByteArray> TreeSnapshot(const QString& root) {
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(path));
        }
        // Relative keys let snapshots of two different roots compare equal.
        files[QDir(root).relativeFilePath(path)] =
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}
