#pragma once

#include "player/core/media/MediaPlayer.h"

#include <QSet>

struct Journal;

// A media component that plays nothing, writes every call into a journal as
// "media: Call(arguments)", and is driven by the test: a load ends when the test says so (or on
// the next pass of the event loop with `finishLoadsBy`), and the test moves the position and
// makes the track reach its end.
class FakeMediaPlayer final : public MediaPlayer {
public:
    explicit FakeMediaPlayer(Journal& journal);

    // When set, every load ends by itself on the next pass of the event loop: in this state for
    // most files, in Stopped for the paths in `unloadable`. Unset, loads wait for FinishLoad().
    std::optional<int> finishLoadsBy;
    QSet<QString> unloadable;
    // The length that a finished load reports, in seconds.
    double lengthOnLoad = 180;

    void SetMediaPath(const QString& path) override;
    [[nodiscard]] QString MediaPath() const override { return m_path; }
    [[nodiscard]] int PlayState() const override { return m_state; }
    [[nodiscard]] double Position() const override { return m_position; }
    [[nodiscard]] double Length() const override { return m_length; }
    void SetPlaybackRate(double rate) override;
    void SetVolumeLevel(int level) override;
    void SetWaveOutVolume(quint16 left, quint16 right) override;
    void SetDisplayForeColor(quint32 bgr) override;
    void SetDisplayBackColor(quint32 bgr) override;
    [[nodiscard]] quint32 DisplayForeColor() const override { return m_fore; }
    [[nodiscard]] quint32 DisplayBackColor() const override { return m_back; }
    [[nodiscard]] QString DisplayText() const override { return m_path; }
    void SetVideoWindow(quintptr window) override;
    void Start() override;
    void Stop() override;
    // A finished load with a length seeks, as the real component does.
    [[nodiscard]] bool CanSeek() const override { return m_state != NoMedia && m_length > 0; }
    void Seek(double seconds) override;

    // Ends a pending load in `state` (2 playing, 0 for a file that cannot load).
    void FinishLoad(int state = Running);
    void SetTimes(double position, double length);
    // Plays to the end: the position becomes the length, and a running track stops.
    void ReachEnd();
    // Raises StateChange as the real component would.
    void ChangeState(int newState);

    [[nodiscard]] double PlaybackRate() const { return m_rate; }
    [[nodiscard]] int VolumeLevel() const { return m_level; }

private:
    Journal& m_journal;
    QString m_path;
    int m_state = NoMedia;
    int m_loadSerial = 0;
    double m_position = 0;
    double m_length = 0;
    double m_rate = 1;
    int m_level = 0;
    quint32 m_fore = 0x00FFFFFF;
    quint32 m_back = 0;
};
