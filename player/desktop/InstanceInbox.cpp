/*
 * Queues requests from other processes and carries them out one at a time, in order, on the media
 * controls and the opener. Nothing runs until Start has supplied both.
 */
#include "player/desktop/InstanceInbox.h"

#include "player/desktop/MprisControl.h"

using namespace Qt::StringLiterals;

bool InstanceInbox::IsCommand(const QString& name) {
    return name == u"play-pause"_s || name == u"next"_s || name == u"previous"_s;
}

void InstanceInbox::Open(const QStringList& arguments) {
    Deliver({QString(), arguments});
}

bool InstanceInbox::Command(const QString& name) {
    if (!IsCommand(name)) {
        return false;
    }
    Deliver({name, {}});
    return true;
}

void InstanceInbox::Start(MprisControl& control, OpenArguments open) {
    m_control = &control;
    m_open = std::move(open);
    DeliverWaiting();
}

void InstanceInbox::Deliver(const Request& request) {
    m_waiting << request;
    DeliverWaiting();
}

void InstanceInbox::DeliverWaiting() {
    // An opening may wait inside (a load, a message) while more arrives: that goes behind it.
    if (m_control == nullptr || m_delivering) {
        return;
    }
    m_delivering = true;
    while (!m_waiting.isEmpty()) {
        // Taken off the queue before it is acted on. A request arriving during Act is only
        // appended, because m_delivering is set, and this loop picks it up on its next test.
        Act(m_waiting.takeFirst());
    }
    m_delivering = false;
}

void InstanceInbox::Act(const Request& request) {
    if (request.command.isEmpty()) {
        m_control->Raise();
        m_open(request.arguments);
    } else if (request.command == u"play-pause"_s) {
        m_control->PlayPause();
    } else if (request.command == u"next"_s) {
        m_control->Next();
    } else {
        // Only "previous" is left here, since Command lets no other name into the queue.
        m_control->Previous();
    }
}
