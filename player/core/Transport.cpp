/*
 * Turns transport commands into calls on the media component and the navigator, with one flag,
 * m_stopped, to tell a stop from a pause, since the component only pauses. While the flag is set,
 * Position reads 0 and Play loads the current track again instead of resuming. Playback that
 * starts or a seek clears it.
 */
#include "player/core/Transport.h"

#include "player/core/Navigator.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"

#include <algorithm>
#include <cmath>

Transport::Transport(Navigator& navigator, MediaPlayer& media, const PlaylistModel& playlist,
                     QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_media(media)
    , m_playlist(playlist) {
    connect(&m_media, &MediaPlayer::StateChange, this, [this](int, int newState) {
        if (newState == MediaPlayer::Running) {
            SetStopped(false);
        }
    });
}

void Transport::Play() {
    if (m_media.PlayState() == MediaPlayer::Running) {
        return;
    }
    // A paused file resumes where it was; a stopped one falls through to a fresh load.
    if (!m_media.MediaPath().isEmpty() && !m_stopped) {
        m_media.Start();
        return;
    }
    const int count = m_playlist.Count();
    if (count == 0) {
        return;
    }
    // The current track may lie past the end after removals; the first entry stands in.
    const qint32 current = m_navigator.CurrentTrack();
    // Cleared before the load, because a file that fails to load never reaches Running, which
    // would otherwise clear it.
    SetStopped(false);
    m_navigator.LoadTrack(current >= 0 && current < count ? current : 0);
}

void Transport::Pause() {
    if (m_media.PlayState() == MediaPlayer::Running) {
        m_media.Stop();
    }
}

void Transport::PlayPause() {
    if (m_media.PlayState() == MediaPlayer::Running) {
        Pause();
    } else {
        Play();
    }
}

void Transport::Stop() {
    if (m_media.MediaPath().isEmpty()) {
        return;
    }
    // Set before the component halts, so handlers of its state change already see Stopped() true
    // and position 0.
    SetStopped(true);
    if (m_media.PlayState() == MediaPlayer::Running) {
        m_media.Stop();
    }
    // Back at the start, where the next Play begins, so the display says so.
    m_media.Seek(0);
}

bool Transport::CanSeek() const {
    return m_media.CanSeek();
}

void Transport::SeekTo(double seconds) {
    if (!CanSeek() || !std::isfinite(seconds)) {
        return;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. At 198
    // of 200 seconds, a step of 5 asks for 203 and lands on 200.
    const double target = std::clamp(seconds, 0.0, std::max(0.0, m_media.Length()));
    m_media.Seek(target);
    // A stopped track moved by hand plays on from there.
    SetStopped(false);
    Q_EMIT Seeked(m_media.Position());
}

void Transport::SeekBy(double seconds) {
    SeekTo(Position() + seconds);
}

double Transport::Position() const {
    return m_stopped ? 0 : m_media.Position();
}

void Transport::SetStopped(bool stopped) {
    if (stopped == m_stopped) {
        return;
    }
    m_stopped = stopped;
    Q_EMIT StoppedChanged(stopped);
}
