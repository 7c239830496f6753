#include "player/core/Main_Module.h"

#include "common/services/SettingsStore.h"
#include "common/services/Waiter.h"
#include "player/core/ColorSetting.h"
#include "player/core/PixelTwips.h"
#include "player/core/PlayerSettings.h"
#include "player/core/StartUpHost.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/DeadEntry.h"
#include "player/core/playlist/PlaylistModel.h"

#include <cmath>

namespace {

const QString kNoItems = QStringLiteral("No items in the playlist !!");

} // namespace

Main_Module::Main_Module(MediaPlayer& media, PlaylistModel& playlist, SettingsStore& settings,
                         Waiter& waiter, QObject* parent)
    : QObject(parent)
    , m_media(media)
    , m_playlist(playlist)
    , m_settings(settings)
    , m_waiter(waiter) {
    connect(&m_media, &MediaPlayer::StateChange, this, &Main_Module::StateChange);
}

void Main_Module::StartUp(StartUpHost& host) {
    SetScreenDpi(host.LogicalDpiX(), host.LogicalDpiY());

    // A stored black counts as no setting: the component keeps its own colour.
    if (const quint32 fore = ParseColorSetting(m_settings.Value(kSettingsSection, kForeColorKey))) {
        m_media.SetDisplayForeColor(fore);
    }
    if (const quint32 back = ParseColorSetting(m_settings.Value(kSettingsSection, kBackColorKey))) {
        m_media.SetDisplayBackColor(back);
    }

    host.MakeMainWindowTopMost();
    host.OpenMainWindow();
    SetPlaylistFileKnown(false);
    host.ShowPlaylist();
    // Full volume on the player's own stream: the system's master volume is the user's.
    m_media.SetWaveOutVolume(0xFFFF, 0xFFFE);
    host.ShowSplash();
    host.FocusMainWindow();

    SetFadeOutTime(8000);
    SetFadeInTime(4000);
    SetAutoStart(true);
    host.TogglePlayNextTrackWhenFadeOut();
    // Both entries start checked: one click each leaves neither window top-most.
    host.TogglePlayerTopMost();
    host.TogglePlaylistTopMost();
    // Nothing of playback was needed for the windows: it gets ready now, in the background.
    m_media.Prepare();
}

void Main_Module::SetCurrentTrack(qint32 track) {
    if (track == m_currentTrack) {
        return;
    }
    m_currentTrack = track;
    Q_EMIT CurrentTrackChanged(track);
}

void Main_Module::SetAutoStart(bool on) {
    if (on == m_autoStart) {
        return;
    }
    m_autoStart = on;
    Q_EMIT AutoStartChanged(on);
}

void Main_Module::SetPlayNextWhenFadeOut(bool on) {
    if (on == m_playNextWhenFadeOut) {
        return;
    }
    m_playNextWhenFadeOut = on;
    Q_EMIT PlayNextWhenFadeOutChanged(on);
}

void Main_Module::SetFadeInTime(qint32 ms) {
    m_fadeInTime = ms;
}

void Main_Module::SetFadeOutTime(qint32 ms) {
    m_fadeOutTime = ms;
}

void Main_Module::SetScreenDpi(double logicalDpiX, double logicalDpiY) {
    m_pixelTwipsX = static_cast<qint16>(TwipsPerPixel(logicalDpiX));
    m_pixelTwipsY = static_cast<qint16>(TwipsPerPixel(logicalDpiY));
}

void Main_Module::SetPlaylistFileKnown(bool known) {
    m_playlistFileKnown = known;
}

void Main_Module::SetDisplayColor(bool foreground, quint32 bgr) {
    if (foreground) {
        m_media.SetDisplayForeColor(bgr);
    } else {
        m_media.SetDisplayBackColor(bgr);
    }
    m_settings.SetValue(kSettingsSection, foreground ? kForeColorKey : kBackColorKey,
                        FormatColorSetting(bgr));
}

void Main_Module::SetVolumeBar(int level) {
    m_volumeBar = level;
}

void Main_Module::SetPlayrateBar(int percent) {
    m_playrateBar = percent;
}

void Main_Module::WaitForLoad() {
    // A load ends in Running, or in Stopped for a file that cannot play; an empty path never
    // loads at all, so it ends the wait as well.
    m_waiter.WaitFor([this] {
        return m_media.PlayState() != MediaPlayer::NoMedia || m_media.MediaPath().isEmpty();
    });
    if (!m_autoStart && m_media.PlayState() == MediaPlayer::Running) {
        m_media.Stop();
    }
}

void Main_Module::LoadTrack(qint32 index) {
    SetCurrentTrack(index);
    m_media.SetMediaPath(m_playlist.TextAt(index));
    WaitForLoad();
    Captioned(m_media.MediaPath());
}

void Main_Module::NextTrack() {
    const int count = m_playlist.Count();
    if (count == 0) {
        Q_EMIT TrackButtonsEnabled(false);
        return;
    }
    LoadTrack(m_currentTrack < count - 1 ? m_currentTrack + 1 : 0);
}

void Main_Module::PreviousTrack() {
    const int count = m_playlist.Count();
    if (count == 0) {
        Q_EMIT TrackButtonsEnabled(false);
        return;
    }
    // After removals the current track may lie past the end: then the last entry comes first.
    LoadTrack(m_currentTrack >= 1 ? std::min(m_currentTrack - 1, count - 1) : count - 1);
}

void Main_Module::StateChange(int oldState, int newState) {
    if (oldState == MediaPlayer::Running && newState == MediaPlayer::Stopped &&
        std::floor(m_media.Position()) == std::floor(m_media.Length())) {
        // Stepped on from the event loop, not from inside this handler: with AutoStart off a
        // track shorter than a second "ends" as soon as it is stopped, and a nested step would
        // go one level deeper for every such track, without end.
        QMetaObject::invokeMethod(this, &Main_Module::NextTrack, Qt::QueuedConnection);
    }
    if (newState == MediaPlayer::Running) {
        if (MediaFileName::KindOf(m_media.MediaPath()) == MediaFileName::Kind::Mp3OrWav) {
            m_media.SetVolumeLevel(m_volumeBar);
            m_media.SetPlaybackRate(m_playrateBar / 100.0);
        }
    }
}

void Main_Module::DblClick() {
    m_playlist.DeleteAll();
    m_media.SetMediaPath(QString());
    Q_EMIT NewInstanceRequested();
}

void Main_Module::PlaySelected() {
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
    SetCurrentTrack(first);
}

void Main_Module::LoadIntoPlayer(const QString& path, const QString& caption) {
    m_media.SetMediaPath(path);
    WaitForLoad();
    Q_EMIT Player1Caption(caption);
}

void Main_Module::SetTrackButtons(bool enabled) {
    Q_EMIT TrackButtonsEnabled(enabled);
}

void Main_Module::Announce(Notice kind, const QString& text) {
    Q_EMIT Notify(kind, text);
}

void Main_Module::NewPlaylist() {
    m_playlist.DeleteAll();
    SetPlaylistFileKnown(false);
}

bool Main_Module::RemovalFindsNoItems() {
    if (m_playlist.Count() > 0) {
        return false;
    }
    Q_EMIT Notify(Notice::Plain, kNoItems);
    return true;
}

void Main_Module::RemoveSelected() {
    if (RemovalFindsNoItems()) {
        return;
    }
    (void)m_playlist.RemoveSelected();
    Q_EMIT TrackButtonsEnabled(m_playlist.Count() > 0);
}

void Main_Module::RemoveAll() {
    m_playlist.DeleteAll();
    SetPlaylistFileKnown(false);
    SetCurrentTrack(0);
    Q_EMIT TrackButtonsEnabled(false);
}

void Main_Module::RemoveAllButSelected() {
    if (RemovalFindsNoItems()) {
        return;
    }
    (void)m_playlist.RemoveUnselected();
    Q_EMIT TrackButtonsEnabled(m_playlist.Count() > 0);
}

void Main_Module::RemoveDeadFiles() {
    (void)m_playlist.RemoveWhere(EntryIsDead);
    if (m_playlist.Count() == 0) {
        m_media.SetMediaPath(QString());
        Q_EMIT TrackButtonsEnabled(false);
        SetCurrentTrack(0);
    }
}

void Main_Module::AddEntries(const QStringList& paths, int position) {
    if (paths.isEmpty()) {
        return;
    }
    const int count = m_playlist.Count();
    if (position < 0 || position >= count) {
        m_playlist.AppendAll(paths);
    } else {
        for (int i = 0; i < paths.size(); ++i) {
            m_playlist.InsertAt(position + i, paths[i]);
        }
        if (count > 0 && position <= m_currentTrack) {
            SetCurrentTrack(m_currentTrack + static_cast<qint32>(paths.size()));
        }
    }
    Q_EMIT TrackButtonsEnabled(true);
    if (count == 0) {
        LoadTrack(0);
    }
}

void Main_Module::Captioned(const QString& path) {
    Q_EMIT Player1Caption(MediaFileName::Caption(path));
}
