#pragma once

#include <QObject>
#include <QString>

class MediaPlayer;
class PlaybackLevels;
class PlaylistModel;
class TrackSteps;
class Waiter;

// Which playlist entry is the current track, and every load of the media component: the
// track steps, a track's end stepping on, a double-click on the list. Each wait lets events
// run, so other commands can run inside it.
class Navigator : public QObject {
    Q_OBJECT

public:
    // A track that starts running is given the bars' values in `levels`.
    Navigator(MediaPlayer& media, PlaylistModel& playlist, Waiter& waiter,
              const PlaybackLevels& levels, QObject* parent = nullptr);

    [[nodiscard]] qint32 CurrentTrack() const { return m_currentTrack; }
    void SetCurrentTrack(qint32 track);
    [[nodiscard]] bool AutoStart() const { return m_autoStart; }
    void SetAutoStart(bool on);

    // Returns once the load has ended (in any state) and, with AutoStart off, the track has
    // been stopped again.
    void WaitForLoad();
    // Makes `index` the current track and loads its entry.
    void LoadTrack(qint32 index);
    void NextTrack();
    void PreviousTrack();
    // Next and Previous pressed in a row, with one load at the end.
    void Step(const TrackSteps& steps);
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
    // Lets go of the loaded file.
    void Unload();
    // Shows `caption` on the frame, as a load does.
    void AnnounceCaption(const QString& caption);
    void SetTrackButtons(bool enabled);
    // Whether `For1` and `Back1` are on: off until the playlist has entries.
    [[nodiscard]] bool TrackButtons() const { return m_trackButtons; }

Q_SIGNALS:
    void CurrentTrackChanged(qint32 track);
    void AutoStartChanged(bool on);
    // The caption of the frame `Player1`.
    void Player1Caption(const QString& caption);
    // `For1` and `Back1`.
    void TrackButtonsEnabled(bool enabled);
    // Start a fresh player and end this one at once, without its closing animation.
    void NewInstanceRequested();

private:
    void Captioned(const QString& path);
    // What a track that starts running is given of the bars.
    void ApplyBars();

    MediaPlayer& m_media;
    PlaylistModel& m_playlist;
    Waiter& m_waiter;
    const PlaybackLevels& m_levels;
    qint32 m_currentTrack = 0;
    bool m_autoStart = true;
    bool m_trackButtons = false;
};
