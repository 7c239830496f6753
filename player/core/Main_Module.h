#pragma once

#include <QObject>
#include <QStringList>

class MediaPlayer;
class PlaylistModel;
class SettingsStore;
class StartUpHost;
class Waiter;

// The player's state for the whole run and the commands that work on it. The windows only
// connect their controls to it and show what it announces. Nothing of the state is saved.
class Main_Module : public QObject {
    Q_OBJECT

public:
    // What a message that the player shows is: a plain note, a piece of information, an error.
    enum class Notice { Plain, Information, Error };
    Q_ENUM(Notice)

    Main_Module(MediaPlayer& media, PlaylistModel& playlist, SettingsStore& settings,
                Waiter& waiter, QObject* parent = nullptr);

    // The start-up, from reading the screen to the last menu toggle, in its fixed order.
    void StartUp(StartUpHost& host);

    [[nodiscard]] qint32 CurrentTrack() const { return m_currentTrack; }
    void SetCurrentTrack(qint32 track);
    [[nodiscard]] bool AutoStart() const { return m_autoStart; }
    void SetAutoStart(bool on);
    [[nodiscard]] bool PlayNextWhenFadeOut() const { return m_playNextWhenFadeOut; }
    void SetPlayNextWhenFadeOut(bool on);
    // Milliseconds.
    [[nodiscard]] qint32 FadeInTime() const { return m_fadeInTime; }
    void SetFadeInTime(qint32 ms);
    [[nodiscard]] qint32 FadeOutTime() const { return m_fadeOutTime; }
    void SetFadeOutTime(qint32 ms);
    [[nodiscard]] qint16 PixelTwipsX() const { return m_pixelTwipsX; }
    [[nodiscard]] qint16 PixelTwipsY() const { return m_pixelTwipsY; }
    void SetScreenDpi(double logicalDpiX, double logicalDpiY);
    [[nodiscard]] bool PlaylistFileKnown() const { return m_playlistFileKnown; }
    void SetPlaylistFileKnown(bool known);

    // A colour the user chose for the component's display: shown now and kept for the next
    // start.
    void SetDisplayColor(bool foreground, quint32 bgr);

    // The values of the volume and rate bars, which a running MP3 or WAV file is given.
    void SetVolumeBar(int level);
    void SetPlayrateBar(int percent);

    // The track operations. Each wait lets events run, so other commands can run inside it.
    // Returns once the load has ended (in any state) and, with AutoStart off, the track has
    // been stopped again.
    void WaitForLoad();
    // Makes `index` the current track and loads its entry.
    void LoadTrack(qint32 index);
    void NextTrack();
    void PreviousTrack();
    // Every change of the component's play state; at the end of a track it steps on.
    void StateChange(int oldState, int newState);
    // A double-click on the component: empties the playlist, unloads and asks for a fresh
    // player in this one's place.
    void DblClick();
    // A double-click on the list: plays the first selected entry.
    void PlaySelected();

    // Loads `path` into the component, waits for the load and shows `caption`; CurrentTrack is
    // left alone.
    void LoadIntoPlayer(const QString& path, const QString& caption);
    void SetTrackButtons(bool enabled);
    void Announce(Notice kind, const QString& text);

    // The playlist's commands that are more than one model operation.
    void NewPlaylist();
    void RemoveSelected();
    void RemoveAll();
    void RemoveAllButSelected();
    void RemoveDeadFiles();

    // Entries from outside the player (its command line, a drop, the desktop's media controls),
    // put in before `position`, or at the end for -1. An entry put in before the current track
    // moves it on with it. When the playlist was empty, the first new entry is loaded.
    void AddEntries(const QStringList& paths, int position = -1);

    [[nodiscard]] MediaPlayer& Media() const { return m_media; }
    [[nodiscard]] PlaylistModel& Playlist() const { return m_playlist; }
    [[nodiscard]] Waiter& Waits() const { return m_waiter; }

Q_SIGNALS:
    void CurrentTrackChanged(qint32 track);
    void AutoStartChanged(bool on);
    void PlayNextWhenFadeOutChanged(bool on);
    // The caption of the frame `Player1`.
    void Player1Caption(const QString& caption);
    // `For1` and `Back1`.
    void TrackButtonsEnabled(bool enabled);
    // Start a fresh player and end this one at once, without its closing animation.
    void NewInstanceRequested();
    void Notify(Main_Module::Notice kind, const QString& text);

private:
    void Captioned(const QString& path);
    [[nodiscard]] bool RemovalFindsNoItems();

    MediaPlayer& m_media;
    PlaylistModel& m_playlist;
    SettingsStore& m_settings;
    Waiter& m_waiter;
    qint32 m_currentTrack = 0;
    qint32 m_fadeInTime = 4000;
    qint32 m_fadeOutTime = 8000;
    bool m_autoStart = true;
    bool m_playNextWhenFadeOut = false;
    qint16 m_pixelTwipsX = 15;
    qint16 m_pixelTwipsY = 15;
    bool m_playlistFileKnown = false;
    int m_volumeBar = 0;
    int m_playrateBar = 100;
};
