/*
 * Switches the computer off through logind on the system bus, and hands panel visibility and
 * settings applets to their helpers. PowerOff returns before the answer is known; a refusal
 * arrives later through the callback, which needs a running event loop.
 */
#include "common/desktop/Login1SystemTools.h"

#include "common/desktop/SettingsPrograms.h"
#include "common/desktop/X11Panels.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

void Login1SystemTools::PowerOff(std::function<void(const QString& reason)> refused) {
    QDBusConnection bus = QDBusConnection::systemBus();
    // Here `refused` runs before PowerOff returns, unlike the later refusal.
    if (!bus.isConnected()) {
        refused(QCoreApplication::translate(
            "Login1SystemTools",
            "The system bus cannot be reached, so the computer cannot be switched off."));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                       u"org.freedesktop.login1.Manager"_s, u"PowerOff"_s);
    // Interactive: the system may ask for a password instead of refusing outright.
    call << true;
    // Two minutes leave time to type a password. Whatever `refused` captures must stay valid that
    // long.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 120'000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, refused = std::move(refused)] {
                         const QDBusPendingReply<> reply = *watcher;
                         if (reply.isError()) {
                             refused(reply.error().message());
                         }
                         // The watcher has no parent and is still emitting its signal here, so its
                         // deletion is left to the event loop.
                         watcher->deleteLater();
                     });
}

int Login1SystemTools::SetPanelsVisible(bool visible) {
    return X11Panels::SetVisible(visible);
}

SystemTools::AppletStart Login1SystemTools::StartApplet(Applet applet) {
    return StartSettingsProgram(applet, m_processes);
}
