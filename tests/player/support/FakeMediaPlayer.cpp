/*
 * Imitates the states of a media component: loading, starting and stopping move between NoMedia,
 * Stopped and Running, and ChangeState signals each real change. Setting a path drops to NoMedia;
 * the load then ends through FinishLoad, called by the test or by a queued timer. Calls are
 * journalled before their conditions are checked, so a Start that has no effect still shows.
 */
#include "FakeMediaPlayer.h"

#include "Journal.h"

#include <QTimer>

#include <algorithm>

FakeMediaPlayer::FakeMediaPlayer(Journal& journal)
    : m_journal(journal) {
    setObjectName(QStringLiteral("AMov1"));
}

void FakeMediaPlayer::SetMediaPath(const QString& path) {
    m_journal.add(QStringLiteral("media: SetMediaPath(%1)").arg(path));
    m_path = path;
    m_position = 0;
    m_length = 0;
    // Numbers the load, so that if a second path is set before the timer fires, the first timer
    // sees an old number and does nothing.
    const int serial = ++m_loadSerial;
    if (!path.isEmpty() && finishLoadsBy) {
        QTimer::singleShot(0, this, [this, serial] {
            if (serial == m_loadSerial && m_state == NoMedia) {
                FinishLoad(unloadable.contains(m_path) ? Stopped : *finishLoadsBy);
            }
        });
    }
    // Comes after the path and times are reset, so handlers of the signal see the new load.
    ChangeState(NoMedia);
}

void FakeMediaPlayer::FinishLoad(int state) {
    if (m_state != NoMedia || m_path.isEmpty()) {
        return;
    }
    // A load that ends in Stopped has no length, so Start and Seek then have no effect.
    m_length = state == Running ? lengthOnLoad : 0;
    ChangeState(state);
}

void FakeMediaPlayer::SetTimes(double position, double length) {
    m_position = position;
    m_length = length;
}

void FakeMediaPlayer::ReachEnd() {
    // Moved before the state changes, so a handler of the stop finds the position equal to the
    // length.
    m_position = m_length;
    ChangeState(Stopped);
}

void FakeMediaPlayer::SetPlaybackRate(double rate) {
    m_journal.add(QStringLiteral("media: SetPlaybackRate(%1)").arg(rate));
    m_rate = rate;
}

void FakeMediaPlayer::SetVolumeLevel(int level) {
    m_journal.add(QStringLiteral("media: SetVolumeLevel(%1)").arg(level));
    m_level = level;
}

void FakeMediaPlayer::SetWaveOutVolume(quint16 left, quint16 right) {
    // Volumes are written in base 16, so 65535 appears as ffff.
    m_journal.add(
        QStringLiteral("media: SetWaveOutVolume(%1, %2)").arg(left, 0, 16).arg(right, 0, 16));
}

void FakeMediaPlayer::SetDisplayForeColor(quint32 bgr) {
    m_journal.add(QStringLiteral("media: SetDisplayForeColor(%1)").arg(bgr));
    m_fore = bgr;
    Q_EMIT DisplayChanged();
}

void FakeMediaPlayer::SetDisplayBackColor(quint32 bgr) {
    m_journal.add(QStringLiteral("media: SetDisplayBackColor(%1)").arg(bgr));
    m_back = bgr;
    Q_EMIT DisplayChanged();
}

void FakeMediaPlayer::SetVideoWindow(quintptr) {}

void FakeMediaPlayer::Seek(double seconds) {
    m_journal.add(QStringLiteral("media: Seek(%1)").arg(seconds));
    if (CanSeek()) {
        // With a length of 180, seeking to 200 gives 180 and to -5 gives 0.
        m_position = std::clamp(seconds, 0.0, m_length);
    }
}

void FakeMediaPlayer::Start() {
    m_journal.add(QStringLiteral("media: Start()"));
    if (m_state == Stopped && m_length > 0) {
        ChangeState(Running);
    }
}

void FakeMediaPlayer::Stop() {
    m_journal.add(QStringLiteral("media: Stop()"));
    if (m_state == Running) {
        ChangeState(Stopped);
    }
}

void FakeMediaPlayer::ChangeState(int newState) {
    if (newState == m_state) {
        return;
    }
    const int old = m_state;
    // Stored before the signal, so a handler that asks PlayState gets the new state.
    m_state = newState;
    Q_EMIT StateChange(old, newState);
}
