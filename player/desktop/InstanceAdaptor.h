#pragma once

#include <QDBusAbstractAdaptor>
#include <QString>
#include <QStringList>

class InstanceInbox;

// net.tarvish.Velmora.Instance: what a later `velmora` on the same desktop passes on.
class InstanceAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.tarvish.Velmora.Instance")

public:
    InstanceAdaptor(QObject* service, InstanceInbox& inbox);

public Q_SLOTS:
    // Absolute paths and URIs, opened in order as the command line opens them.
    void Open(const QStringList& arguments);
    // "play-pause", "next" or "previous"; false for any other name.
    bool Command(const QString& name);

private:
    InstanceInbox& m_inbox;
};
