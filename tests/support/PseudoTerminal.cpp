/*
 * Runs a program with standard error on the slave side of a pseudo-terminal and standard output on
 * QProcess's pipe. The parent keeps the master side, waits for the child, then drains the master
 * into the result. If the terminal cannot be set up, nothing is started and the result carries the
 * reason.
 */
#include "PseudoTerminal.h"

#include <QProcess>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

TerminalRun RunWithErrorOnTerminal(const QString& program, const QStringList& args,
                                   const QString& workingDir) {
    TerminalRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        run.skipped = QStringLiteral("no pseudo-terminal can be opened here (no /dev/pts?)");
        return run;
    }
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname(master) == nullptr) {
        ::close(master);
        run.skipped = QStringLiteral("the pseudo-terminal cannot be handed to a child here");
        return run;
    }
    const QByteArray slaveName = ::ptsname(master);
    QProcess process;
    process.setWorkingDirectory(workingDir);
    // Runs in the child between fork and exec, so the test process keeps its own standard error.
    process.setChildProcessModifier([slaveName] {
        const int slave = ::open(slaveName.constData(), O_RDWR | O_NOCTTY);
        if (slave >= 0) {
            ::dup2(slave, STDERR_FILENO);
            ::close(slave);
        }
    });
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u'/' + program, args);
    // The terminal holds some kilobytes, far more than the tests' programs write to it.
    (void)process.waitForFinished(60'000);
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    // The master is non-blocking by now, so an empty terminal ends the loop even if some process
    // still holds the slave open.
    for (ssize_t n = 0; (n = ::read(master, buffer, sizeof buffer)) > 0;) {
        run.terminal.append(buffer, n);
    }
    ::close(master);
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    return run;
}
