#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A built program run with its standard error on a pseudo-terminal, as in a user's shell.
struct TerminalRun {
    QString skipped; // why no pseudo-terminal could be had here; the rest is then empty
    int status = -1;
    QByteArray out;      // standard output, a pipe
    QByteArray terminal; // everything written to standard error
};

[[nodiscard]] TerminalRun RunWithErrorOnTerminal(const QString& program, const QStringList& args,
                                                 const QString& workingDir);
