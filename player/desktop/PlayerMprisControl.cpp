#include "player/desktop/PlayerMprisControl.h"

#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/desktop/MprisWindowSide.h"

#include <QFileInfo>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

PlayerMprisControl::PlayerMprisControl(Navigator& navigator, MediaPlayer& media,
                                       const PlaylistModel& playlist, PlaybackLevels& levels,
                                       MprisWindowSide& window, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_media(media)
    , m_playlist(playlist)
    , m_levels(levels)
    , m_window(window) {
    connect(&m_media, &MediaPlayer::StateChange, this, [this](int, int newState) {
        if (newState == MediaPlayer::Running) {
            m_stopped = false;
        }
        Q_EMIT Changed();
    });
    connect(&m_navigator, &Navigator::CurrentTrackChanged, this, &PlayerMprisControl::Changed);
    connect(&m_navigator, &Navigator::Player1Caption, this, &PlayerMprisControl::Changed);
    connect(&m_navigator, &Navigator::TrackButtonsEnabled, this, &PlayerMprisControl::Changed);
    connect(&levels, &PlaybackLevels::VolumeChanged, this, &PlayerMprisControl::Changed);
    connect(&levels, &PlaybackLevels::RateChanged, this, &PlayerMprisControl::Changed);
    connect(&m_playlist, &PlaylistModel::rowsInserted, this, &PlayerMprisControl::Changed);
    connect(&m_playlist, &PlaylistModel::rowsRemoved, this, &PlayerMprisControl::Changed);
    connect(&m_playlist, &PlaylistModel::modelReset, this, &PlayerMprisControl::Changed);
}

const TrackTags& PlayerMprisControl::TagsOf(const QString& path) const {
    if (path != m_tagsPath) {
        m_tagsPath = path;
        m_tags = TrackTags::Read(path);
    }
    return m_tags;
}

MprisControl::State PlayerMprisControl::CurrentState() const {
    const MediaPlayer& media = m_media;
    const QString path = media.MediaPath();
    const bool loaded = !path.isEmpty();
    State state;
    state.playState = media.PlayState();
    state.position = m_stopped ? 0 : media.Position();
    state.volumeBar = m_levels.Volume();
    state.rate = m_levels.Rate() / 100.0;
    state.canPlay = loaded || m_playlist.Count() > 0;
    state.canPause = state.playState == MediaPlayer::Running;
    state.canGoNext = state.canGoPrevious = m_navigator.TrackButtons();
    if (loaded) {
        const TrackTags& tags = TagsOf(path);
        state.track = {.index = m_navigator.CurrentTrack(),
                       .path = path,
                       .artist = tags.artist,
                       .title = tags.title,
                       .album = tags.album,
                       .displayName = MediaFileName::Caption(path),
                       .length = media.Length()};
    }
    return state;
}

void PlayerMprisControl::Play() {
    MediaPlayer& media = m_media;
    if (media.PlayState() == MediaPlayer::Running) {
        return;
    }
    if (!media.MediaPath().isEmpty() && !m_stopped) {
        media.Start();
        return;
    }
    const int count = m_playlist.Count();
    if (count == 0) {
        return;
    }
    // The current track may lie past the end after removals; the first entry stands in.
    const qint32 current = m_navigator.CurrentTrack();
    m_stopped = false;
    m_navigator.LoadTrack(current >= 0 && current < count ? current : 0);
}

void PlayerMprisControl::Pause() {
    MediaPlayer& media = m_media;
    if (media.PlayState() == MediaPlayer::Running) {
        media.Stop();
    }
}

void PlayerMprisControl::PlayPause() {
    if (m_media.PlayState() == MediaPlayer::Running) {
        Pause();
    } else {
        Play();
    }
}

void PlayerMprisControl::Stop() {
    MediaPlayer& media = m_media;
    if (media.MediaPath().isEmpty()) {
        return;
    }
    m_stopped = true;
    if (media.PlayState() == MediaPlayer::Running) {
        media.Stop();
    }
    Q_EMIT Changed();
}

void PlayerMprisControl::Next() {
    if (m_navigator.TrackButtons()) {
        m_navigator.NextTrack();
    }
}

void PlayerMprisControl::Previous() {
    if (m_navigator.TrackButtons()) {
        m_navigator.PreviousTrack();
    }
}

void PlayerMprisControl::SetVolumeBar(int value) {
    m_levels.SetVolume(value);
}

void PlayerMprisControl::SetRate(double rate) {
    // The adaptor has kept `rate` within the bar's range; the levels clamp what rounding leaves.
    m_levels.SetRate(int(std::lround(rate * 100)));
}

QString PlayerMprisControl::OpenUri(const QString& uri) {
    // Refused here, before the window would show a box that the caller never sees.
    const QUrl url(uri);
    if (!url.isLocalFile()) {
        return u"Velmora plays local files only: %1"_s.arg(uri);
    }
    const QString path = url.toLocalFile();
    if (!QFileInfo(path).isFile()) {
        return u"No such file: %1"_s.arg(path);
    }
    const int before = m_playlist.Count();
    m_window.Open({uri});
    // Into an empty playlist the new entry has loaded already.
    if (before > 0 && m_playlist.Count() > before) {
        m_navigator.LoadTrack(before);
    }
    return {};
}

void PlayerMprisControl::Raise() {
    m_window.Raise();
}

void PlayerMprisControl::Quit() {
    m_window.Quit();
}
