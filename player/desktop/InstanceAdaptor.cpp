/*
 * Offers two slots as D-Bus methods and passes each call straight to the inbox, which decides when
 * to act.
 */
#include "player/desktop/InstanceAdaptor.h"

#include "player/desktop/InstanceInbox.h"

InstanceAdaptor::InstanceAdaptor(QObject* service, InstanceInbox& inbox)
    : QDBusAbstractAdaptor(service)
    , m_inbox(inbox) {}

void InstanceAdaptor::Open(const QStringList& arguments) {
    m_inbox.Open(arguments);
}

bool InstanceAdaptor::Command(const QString& name) {
    return m_inbox.Command(name);
}
