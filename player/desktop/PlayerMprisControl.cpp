/*
 * Stands between the media controls and the player: it gathers the state they show from transport,
 * media, playlist and levels, and passes their commands to whichever of these does the work.
 * Signals from those objects are merged into Changed, and jumps in the track into Seeked. Units
 * are converted on the way, microseconds to seconds and rate factors to percent. The player's
 * objects are held by reference and must outlive this one. Opening URIs goes through the window,
 * after a check that can answer the caller with a reason.
 */
#include "player/desktop/PlayerMprisControl.h"

#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/Transport.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/paths/PathOnDisk.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/desktop/MprisWindowSide.h"
#include "player/desktop/PlayerCommandLine.h"

#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

PlayerMprisControl::PlayerMprisControl(Navigator& navigator, Transport& transport,
                                       MediaPlayer& media, const PlaylistModel& playlist,
                                       PlaybackLevels& levels, MprisWindowSide& window,
                                       QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_transport(transport)
    , m_media(media)
    , m_playlist(playlist)
    , m_levels(levels)
    , m_window(window) {
    // Changed does not say what is different; CurrentState gathers everything afresh, so a value
    // added to the state needs its own signal connected here.
    connect(&m_media, &MediaPlayer::StateChange, this, &PlayerMprisControl::Changed);
    connect(&m_transport, &Transport::StoppedChanged, this, &PlayerMprisControl::Changed);
    connect(&m_transport, &Transport::Seeked, this,
            [this](double seconds) { Q_EMIT Seeked(MprisValues::Microseconds(seconds)); });
    connect(&m_navigator, &Navigator::CurrentTrackChanged, this, &PlayerMprisControl::Changed);
    connect(&m_navigator, &Navigator::Player1Caption, this, &PlayerMprisControl::Changed);
    connect(&m_navigator, &Navigator::TrackButtonsEnabled, this, &PlayerMprisControl::Changed);
    connect(&levels, &PlaybackLevels::VolumeChanged, this, &PlayerMprisControl::Changed);
    connect(&levels, &PlaybackLevels::RateChanged, this, &PlayerMprisControl::Changed);
    // The playlist's size decides canPlay when nothing is loaded, so rows coming and going count
    // as a change.
    connect(&m_playlist, &PlaylistModel::rowsInserted, this, &PlayerMprisControl::Changed);
    connect(&m_playlist, &PlaylistModel::rowsRemoved, this, &PlayerMprisControl::Changed);
    connect(&m_playlist, &PlaylistModel::modelReset, this, &PlayerMprisControl::Changed);
}

// Keeps the tags of the last path, because CurrentState runs for every update and would otherwise
// read the file each time. The reference points to that single entry and shows other tags after a
// call for another path.
const TrackTags& PlayerMprisControl::TagsOf(const QString& path) const {
    const TagReading reading = m_tagReading ? m_tagReading() : TagReading{};
    // The source is part of the key: when the setting for reading tags names another one, the same
    // file is read again.
    if (path != m_tagsPath || reading.source != m_tagsSource) {
        m_tagsPath = path;
        m_tagsSource = reading.source;
        m_tags = TrackTags::Read(path, reading);
    }
    return m_tags;
}

MprisControl::State PlayerMprisControl::CurrentState() const {
    const MediaPlayer& media = m_media;
    const QString path = media.MediaPath();
    const bool loaded = !path.isEmpty();
    State state;
    state.playState = media.PlayState();
    state.position = m_transport.Position();
    state.canSeek = m_transport.CanSeek();
    state.volumeBar = m_levels.Volume();
    // The levels hold percent: 150 becomes 1.5, and SetRate turns 1.5 back into 150.
    state.rate = m_levels.Rate() / 100.0;
    // With nothing loaded, a playlist that has entries is enough to play from.
    state.canPlay = loaded || m_playlist.Count() > 0;
    state.canPause = state.playState == MediaPlayer::Running;
    state.canGoNext = state.canGoPrevious = m_navigator.TrackButtons();
    // Otherwise the track keeps its index of -1, which MprisValues::Metadata answers with the "no
    // track" id.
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
    m_transport.Play();
}

void PlayerMprisControl::Pause() {
    m_transport.Pause();
}

void PlayerMprisControl::PlayPause() {
    m_transport.PlayPause();
}

void PlayerMprisControl::Stop() {
    m_transport.Stop();
}

void PlayerMprisControl::Seek(qint64 microseconds) {
    // The offset is relative to the current place, and a negative one goes back.
    m_transport.SeekBy(double(microseconds) / 1e6);
}

bool PlayerMprisControl::SetPosition(int track, qint64 microseconds) {
    // Only for the track that is loaded, and within it (the media controls' rules).
    const double seconds = double(microseconds) / 1e6;
    // A request may arrive after the track has changed; the number then differs and the new track
    // is left where it is. In a track of 200 seconds, 200000000 is still accepted and 200000001 is
    // not.
    if (track != m_navigator.CurrentTrack() || m_media.MediaPath().isEmpty() || seconds < 0 ||
        seconds > m_media.Length()) {
        return false;
    }
    m_transport.SeekTo(seconds);
    return true;
}

void PlayerMprisControl::Next() {
    // The same condition that CurrentState reports as canGoNext, checked again because a caller
    // may send the command regardless.
    if (m_navigator.TrackButtons()) {
        m_navigator.NextTrack();
    }
}

void PlayerMprisControl::Step(const TrackSteps& steps) {
    if (m_navigator.TrackButtons()) {
        // Takes several steps in one call, under the same condition as Next and Previous.
        m_navigator.Step(steps);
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

// Gives the reason for refusing `uri`, or an empty text when it names an existing file or
// directory. Nothing is opened or changed.
QString PlayerMprisControl::UriRefusal(const QString& uri) {
    // Refused here, before the window would show a box that the caller never sees.
    const std::optional<QString> path = PathFromFileUri(QUrl(uri));
    if (!path) {
        // The URI can be of any length, so it is shortened before it goes into the reply.
        return u"Velmora plays local files only: %1"_s.arg(PlayerCommandLine::Elided(uri));
    }
    // A NUL would cut the name at the system's calls: no file has one.
    if (PathHoldsNul(*path)) {
        return u"No such file: %1"_s.arg(PlayerCommandLine::Elided(uri));
    }
    // A folder is walked as "&Add Directory..." walks it, off the window thread.
    if (const PathOnDisk::Type type = PathOnDisk::TypeOf(*path);
        type != PathOnDisk::Type::File && type != PathOnDisk::Type::Directory) {
        return u"No such file: %1"_s.arg(PlayerCommandLine::Elided(*path));
    }
    return {};
}

QString PlayerMprisControl::OpenUri(const QString& uri) {
    // The text goes back to the caller, and neither the window nor the playlist is touched.
    if (QString refusal = UriRefusal(uri); !refusal.isEmpty()) {
        return refusal;
    }
    OpenUris({uri});
    return {};
}

// Adds the URIs and starts one of the new entries. With 3 entries before, two files make 5 and the
// last, 4, is loaded; a folder of ten files opened alone starts at 3, its first.
void PlayerMprisControl::OpenUris(const QStringList& uris) {
    const int before = m_playlist.Count();
    m_window.Open(uris);
    // Into an empty playlist the first new entry has loaded already. The last file opened plays;
    // a folder opened alone plays from its first file.
    const int after = m_playlist.Count();
    // Nothing was added by the time Open returned, so the current track stays.
    if (after <= before) {
        return;
    }
    const std::optional<QString> last = PathFromFileUri(QUrl(uris.last()));
    const bool folderLast = last && PathOnDisk::TypeOf(*last) == PathOnDisk::Type::Directory;
    const int play = folderLast && uris.size() == 1 ? before : after - 1;
    // False only when entry 0 of a playlist that was empty is meant: it has loaded already, and
    // loading it again would start it twice.
    if (play != 0 || before > 0) {
        m_navigator.LoadTrack(play);
    }
}

void PlayerMprisControl::Raise() {
    m_window.Raise();
}

void PlayerMprisControl::Quit() {
    m_window.Quit();
}
