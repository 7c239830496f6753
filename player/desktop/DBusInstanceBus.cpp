/*
 * Claims the player's name on the session bus and passes a later command line to whoever holds it.
 * The constructor exports the object first; ClaimName and QueueForName then depend on that export.
 * HandOver needs only a connection and sends its requests through Call, one after another.
 */
#include "player/desktop/DBusInstanceBus.h"

#include "player/desktop/InstanceAdaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

using namespace Qt::StringLiterals;

DBusInstanceBus::DBusInstanceBus(QDBusConnection connection, InstanceInbox& inbox,
                                 int answerWithinMs, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_answerWithinMs(answerWithinMs) {
    // Being a child of this object, the adaptor is found by ExportAdaptors and deleted along with
    // it.
    new InstanceAdaptor(this, inbox);
    m_exported = m_connection.isConnected() &&
                 m_connection.registerObject(QString::fromLatin1(kObjectPath), this,
                                             QDBusConnection::ExportAdaptors);
}

DBusInstanceBus::~DBusInstanceBus() {
    if (m_exported) {
        // Whoever waits in the queue gets the name now.
        (void)m_connection.unregisterService(QString::fromLatin1(kServiceName));
        // The object goes after the name, so it can still be reached for as long as the name leads
        // here.
        m_connection.unregisterObject(QString::fromLatin1(kObjectPath));
    }
}

InstanceBus::Claim DBusInstanceBus::ClaimName() {
    QDBusConnectionInterface* bus = m_exported ? m_connection.interface() : nullptr;
    if (bus == nullptr) {
        return Claim::NoBus;
    }
    // Without queueing, a name in use is reported at once as Taken. Without replacement, a later
    // process cannot pull the name away from its holder.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus->registerService(
        QString::fromLatin1(kServiceName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    // A failed request counts as having no bus, which lets the caller start a player anyway.
    if (!reply.isValid()) {
        return Claim::NoBus;
    }
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::Owner
                                                                        : Claim::Taken;
}

void DBusInstanceBus::QueueForName() {
    if (QDBusConnectionInterface* bus = m_exported ? m_connection.interface() : nullptr) {
        (void)bus->registerService(QString::fromLatin1(kServiceName),
                                   QDBusConnectionInterface::QueueService,
                                   QDBusConnectionInterface::DontAllowReplacement);
    }
}

bool DBusInstanceBus::HandOver(const QStringList& arguments, const QStringList& commands) {
    if (!m_connection.isConnected()) {
        return false;
    }
    // A bare --next from a desktop action leaves the window where it is.
    if ((!arguments.isEmpty() || commands.isEmpty()) && !Call(u"Open"_s, arguments)) {
        return false;
    }
    // Commands go in order and the first one without a reply ends the hand-over; those already
    // sent are not undone. The time limit applies to each call, not to the whole sequence.
    for (const QString& command : commands) {
        if (!Call(u"Command"_s, command)) {
            return false;
        }
    }
    return true;
}

bool DBusInstanceBus::Call(const QString& method, const QVariant& argument) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kServiceName),
                                                       QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kInterface), method);
    // The variant's type sets the D-Bus signature: a string list matches the slot Open, a single
    // string matches Command.
    call << argument;
    // Blocking, without an event loop: nothing of this process runs meanwhile.
    return m_connection.call(call, QDBus::Block, m_answerWithinMs).type() ==
           QDBusMessage::ReplyMessage;
}
