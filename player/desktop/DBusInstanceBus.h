#pragma once

#include "player/desktop/InstanceBus.h"

#include <QDBusConnection>
#include <QObject>

class InstanceInbox;

// One player per desktop over the session bus: the player answers as net.tarvish.Velmora at
// /net/tarvish/Velmora, and a later `velmora` calls it there. The object is on the bus from the
// start, so whatever comes as soon as the name is taken reaches the inbox.
class DBusInstanceBus : public QObject, public InstanceBus {
    Q_OBJECT

public:
    static constexpr const char* kServiceName = "net.tarvish.Velmora";
    static constexpr const char* kObjectPath = "/net/tarvish/Velmora";
    static constexpr const char* kInterface = "net.tarvish.Velmora.Instance";

    // `answerWithinMs`: how long a call may wait for the running player.
    DBusInstanceBus(QDBusConnection connection, InstanceInbox& inbox, int answerWithinMs = 1000,
                    QObject* parent = nullptr);
    ~DBusInstanceBus() override;

    [[nodiscard]] Claim ClaimName() override;
    void QueueForName() override;
    [[nodiscard]] bool HandOver(const QStringList& arguments, const QStringList& commands) override;

private:
    [[nodiscard]] bool Call(const QString& method, const QVariant& argument);

    QDBusConnection m_connection;
    int m_answerWithinMs;
    bool m_exported = false;
};
