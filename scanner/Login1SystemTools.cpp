/*
 * Asks the login manager on the D-Bus system bus to switch the machine off, and returns an empty
 * string on success or the reason as text.
 */
#include "scanner/Login1SystemTools.h"

#include <QDBusConnection>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

QString Login1SystemTools::PowerOff() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        return u"The system bus cannot be reached, so the computer cannot be switched off."_s;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                       u"org.freedesktop.login1.Manager"_s, u"PowerOff"_s);
    // Interactive: the system may ask for a password instead of refusing outright.
    call << true;
    // Blocks the calling thread for up to 60,000 ms, which leaves time to answer a password
    // prompt; a timeout comes back as an error message too.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 60'000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return reply.errorMessage();
    }
    return {};
}
