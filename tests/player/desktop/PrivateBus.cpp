/*
 * Starts a dbus-daemon child process, takes its address from the first line it prints, and opens
 * named connections to it. The destructor closes those connections before it ends the daemon.
 */
#include "PrivateBus.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

PrivateBus::PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
    if (daemon.isEmpty()) {
        return;
    }
    m_daemon.start(daemon,
                   {u"--session"_s, u"--nofork"_s, u"--nopidfile"_s, u"--print-address=1"_s});
    if (!m_daemon.waitForStarted(5000)) {
        return;
    }
    // Output may arrive in pieces, so this waits for a whole line; a timeout or an exit ends it
    // too.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    for (const QString& name : m_names) {
        QDBusConnection::disconnectFromBus(name);
    }
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

QDBusConnection PrivateBus::Connect(const QString& name) {
    m_names << name;
    return QDBusConnection::connectToBus(m_address, name);
}
