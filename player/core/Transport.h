#pragma once

#include <QObject>

class MediaPlayer;
class Navigator;
class PlaylistModel;

// Play, pause, stop and seek, for the component's buttons and position bar, the keys and the
// desktop's media controls alike. Stop halts the track and makes the next Play load it afresh,
// from its start.
class Transport : public QObject {
    Q_OBJECT

public:
    // How far the arrow keys move the place, in seconds.
    static constexpr double kStepSeconds = 5.0;

    Transport(Navigator& navigator, MediaPlayer& media, const PlaylistModel& playlist,
              QObject* parent = nullptr);

    // Starts the loaded track, or after a stop or without one loads the current track.
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    [[nodiscard]] bool CanSeek() const;
    // To `seconds` from the start, or `seconds` on from the current place; kept within the
    // track. Raise Seeked with the new place.
    void SeekTo(double seconds);
    void SeekBy(double seconds);

    // Whether the last command was Stop and nothing has played since.
    [[nodiscard]] bool Stopped() const { return m_stopped; }
    // The current place in seconds; 0 after a stop.
    [[nodiscard]] double Position() const;

Q_SIGNALS:
    void Seeked(double seconds);
    void StoppedChanged(bool stopped);

private:
    void SetStopped(bool stopped);

    Navigator& m_navigator;
    MediaPlayer& m_media;
    const PlaylistModel& m_playlist;
    bool m_stopped = false;
};
