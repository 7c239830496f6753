/*
 * Drives the media component from the playlist: it picks an entry, sets its path, waits for the
 * load and announces the caption. The component's state changes come back through StateChange,
 * which steps on at a track's end and hands the bars' levels to a track that starts. Since events
 * run during a wait, a second load can begin inside the first, so the order in which the current
 * track, path and caption are set matters.
 */
#include "player/core/Navigator.h"

#include "common/services/Waiter.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/TrackSteps.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"

#include <cmath>

Navigator::Navigator(MediaPlayer& media, PlaylistModel& playlist, Waiter& waiter,
                     const PlaybackLevels& levels, QObject* parent)
    : QObject(parent)
    , m_media(media)
    , m_playlist(playlist)
    , m_waiter(waiter)
    , m_levels(levels) {
    connect(&m_media, &MediaPlayer::StateChange, this, &Navigator::StateChange);
}

void Navigator::SetCurrentTrack(qint32 track) {
    if (track == m_currentTrack) {
        return;
    }
    m_currentTrack = track;
    Q_EMIT CurrentTrackChanged(track);
}

void Navigator::SetAutoStart(bool on) {
    if (on == m_autoStart) {
        return;
    }
    m_autoStart = on;
    Q_EMIT AutoStartChanged(on);
}

void Navigator::WaitForLoad() {
    // A load ends in Running, or in Stopped for a file that cannot play; an empty path never
    // loads at all, so it ends the wait as well.
    m_waiter.WaitFor([this] {
        return m_media.PlayState() != MediaPlayer::NoMedia || m_media.MediaPath().isEmpty();
    });
    if (!m_autoStart && m_media.PlayState() == MediaPlayer::Running) {
        m_media.Stop();
    }
}

// The track is set before the wait, so a step arriving during it counts from the new entry. The
// caption is taken from the component afterwards and so names whatever is loaded by then.
void Navigator::LoadTrack(qint32 index) {
    SetCurrentTrack(index);
    m_media.SetMediaPath(m_playlist.TextAt(index));
    WaitForLoad();
    Captioned(m_media.MediaPath());
}

void Navigator::NextTrack() {
    const int count = m_playlist.Count();
    // An empty playlist turns the buttons off and leaves the current track as it was.
    if (count == 0) {
        SetTrackButtons(false);
        return;
    }
    LoadTrack(TrackSteps::Next(m_currentTrack, count));
}

void Navigator::PreviousTrack() {
    const int count = m_playlist.Count();
    if (count == 0) {
        SetTrackButtons(false);
        return;
    }
    LoadTrack(TrackSteps::Previous(m_currentTrack, count));
}

void Navigator::Step(const TrackSteps& steps) {
    if (steps.Empty()) {
        return;
    }
    const int count = m_playlist.Count();
    if (count == 0) {
        SetTrackButtons(false);
        return;
    }
    LoadTrack(steps.Target(m_currentTrack, count));
}

void Navigator::StateChange(int oldState, int newState) {
    // The end is recognised by whole seconds: stopped at 183.2 of 183.9 counts as the end, at
    // 182.9 it does not. A stop by hand within that last second therefore steps on too.
    if (oldState == MediaPlayer::Running && newState == MediaPlayer::Stopped &&
        std::floor(m_media.Position()) == std::floor(m_media.Length())) {
        // Stepped on from the event loop, not from inside this handler: with AutoStart off a
        // track shorter than a second "ends" as soon as it is stopped, and a nested step would
        // go one level deeper for every such track, without end.
        QMetaObject::invokeMethod(this, &Navigator::NextTrack, Qt::QueuedConnection);
    }
    if (newState == MediaPlayer::Running) {
        ApplyBars();
    }
}

void Navigator::ApplyBars() {
    if (MediaFileName::KindOf(m_media.MediaPath()) == MediaFileName::Kind::Mp3OrWav) {
        m_media.SetVolumeLevel(m_levels.Volume());
        // The bar holds percent and the component takes a factor, so 150 becomes 1.5; dividing by
        // an int would drop the fraction.
        m_media.SetPlaybackRate(m_levels.Rate() / 100.0);
    }
}

void Navigator::DblClick() {
    // Emptied first, so that a NextTrack still queued finds no entries and loads nothing.
    m_playlist.DeleteAll();
    m_media.SetMediaPath(QString());
    Q_EMIT NewInstanceRequested();
}

void Navigator::PlaySelected() {
    // Stops the running track even if nothing turns out to be selected.
    if (m_media.PlayState() == MediaPlayer::Running) {
        m_media.Stop();
    }
    const int first = m_playlist.FirstSelected();
    if (first < 0) {
        return;
    }
    const QString entry = m_playlist.TextAt(first);
    m_media.SetMediaPath(entry);
    WaitForLoad();
    Captioned(entry);
    // Set only after the wait, unlike in LoadTrack: until then CurrentTrack still gives the old
    // entry.
    SetCurrentTrack(first);
}

void Navigator::LoadIntoPlayer(const QString& path, const QString& caption) {
    m_media.SetMediaPath(path);
    WaitForLoad();
    AnnounceCaption(caption);
}

void Navigator::Unload() {
    // The empty path also ends a WaitForLoad that is still pending.
    m_media.SetMediaPath(QString());
}

void Navigator::AnnounceCaption(const QString& caption) {
    Q_EMIT Player1Caption(caption);
}

// Emits even when the value is unchanged, unlike SetCurrentTrack and SetAutoStart.
void Navigator::SetTrackButtons(bool enabled) {
    m_trackButtons = enabled;
    Q_EMIT TrackButtonsEnabled(enabled);
}

void Navigator::Captioned(const QString& path) {
    Q_EMIT Player1Caption(MediaFileName::Caption(path));
}
