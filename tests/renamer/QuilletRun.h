#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// What a run of quillet's command line printed and returned.
struct Result {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// The built program, started in `workingDir`.
[[nodiscard]] Result Quillet(const QString& workingDir, const QStringList& args);

// The same command line inside this process, writing to streams the test reads.
[[nodiscard]] Result QuilletInProcess(const QString& workingDir, const QStringList& args);

// Every file below `root` by its relative path, with the SHA-256 of its content: the same map
// means every name and every byte as they were.
[[nodiscard]] std::map<QString, QByteArray> TreeSnapshot(const QString& root);
