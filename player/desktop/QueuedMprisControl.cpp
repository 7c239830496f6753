/*
 * Wraps a PlayerMprisControl so that commands acting on playback wait in a CommandQueue, while
 * state, bar values, Raise and Quit go straight through. The queued lambdas capture `this`, so
 * this object must still exist when they run. Openings also use m_openings, which holds their
 * files until the queue reaches the command.
 */
#include "player/desktop/QueuedMprisControl.h"

#include "player/core/CommandQueue.h"
#include "player/desktop/PlayerMprisControl.h"

QueuedMprisControl::QueuedMprisControl(PlayerMprisControl& control, CommandQueue& queue)
    : m_control(control)
    , m_queue(queue) {}

MprisControl::State QueuedMprisControl::CurrentState() const {
    return m_control.CurrentState();
}

void QueuedMprisControl::Play() {
    m_queue.Post([this] { m_control.Play(); });
}

void QueuedMprisControl::Pause() {
    m_queue.Post([this] { m_control.Pause(); });
}

void QueuedMprisControl::PlayPause() {
    m_queue.Post([this] { m_control.PlayPause(); });
}

void QueuedMprisControl::Stop() {
    m_queue.Post([this] { m_control.Stop(); });
}

void QueuedMprisControl::Seek(qint64 microseconds) {
    m_queue.Post([this, microseconds] { m_control.Seek(microseconds); });
}

bool QueuedMprisControl::SetPosition(int track, qint64 microseconds) {
    m_queue.Post([this, track, microseconds] { (void)m_control.SetPosition(track, microseconds); });
    return true;
}

void QueuedMprisControl::Next() {
    // Next posts +1 and Previous -1; Step receives the collected TrackSteps instead of one call
    // per press.
    m_queue.PostStep(1, [this](const TrackSteps& steps) { m_control.Step(steps); });
}

void QueuedMprisControl::Previous() {
    m_queue.PostStep(-1, [this](const TrackSteps& steps) { m_control.Step(steps); });
}

void QueuedMprisControl::SetVolumeBar(int value) {
    m_control.SetVolumeBar(value);
}

void QueuedMprisControl::SetRate(double rate) {
    m_control.SetRate(rate);
}

QString QueuedMprisControl::OpenUri(const QString& uri) {
    if (QString refusal = PlayerMprisControl::UriRefusal(uri); !refusal.isEmpty()) {
        return refusal;
    }
    // A file that went meanwhile is left out when the command runs, with nobody left to tell.
    const bool joined = m_queue.PostOrJoin(&m_openings, [this] {
        const QStringList uris = m_openings.front();
        // The list leaves the deque before the files open, so a call arriving during the load
        // finds only waiting openings there.
        m_openings.pop_front();
        m_control.OpenUris(uris);
    });
    // Not joined means a new command was queued, which needs its own list. Opening a, b, then
    // Play, then c leaves {a, b} and {c}. The list is added after posting, so the command must not
    // run inside PostOrJoin: front() would meet an empty deque.
    if (!joined) {
        m_openings.emplace_back();
    }
    m_openings.back() << uri;
    return {};
}

void QueuedMprisControl::Raise() {
    m_control.Raise();
}

void QueuedMprisControl::Quit() {
    // The end of the program is heard by every wait; it never waits its turn.
    m_control.Quit();
}
