#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MprisControl;

// What later `velmora` commands ask of this player. They may come while the player is still
// starting (its splash waiting for a click); they wait until Start and then go in the order
// they came.
class InstanceInbox {
public:
    using OpenArguments = std::function<void(const QStringList& arguments)>;

    // "play-pause", "next" or "previous".
    [[nodiscard]] static bool IsCommand(const QString& name);

    // Brings the player up and adds the arguments as its command line would.
    void Open(const QStringList& arguments);
    // False, and nothing is done, for a name that is no command.
    [[nodiscard]] bool Command(const QString& name);

    // The player's own roads from now on: the media controls' commands and the opener.
    void Start(MprisControl& control, OpenArguments open);

private:
    struct Request {
        QString command; // empty for an opening
        QStringList arguments;
    };

    void Deliver(const Request& request);
    void DeliverWaiting();
    void Act(const Request& request);

    MprisControl* m_control = nullptr;
    OpenArguments m_open;
    QList<Request> m_waiting;
    bool m_delivering = false;
};
