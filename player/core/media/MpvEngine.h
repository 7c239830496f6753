#pragma once

#include "player/core/media/MediaClock.h"
#include "player/core/media/MediaEngine.h"

#include <QByteArray>
#include <QTimer>

#include <initializer_list>

struct mpv_handle;
struct MpvLibrary;

// libmpv plays everything but MIDI. Its events are taken on the user-interface thread only:
// the Wakeup callback emits Wakeup(), and a queued connection drains the queue.
class MpvEngine final : public MediaEngine {
    Q_OBJECT

public:
    // Video is drawn into the native window `videoWindow`; without one, or with nullOutput, no
    // video window is made. nullOutput also sends the sound nowhere.
    MpvEngine(bool nullOutput, quintptr videoWindow, QObject* parent);
    ~MpvEngine() override;

    void Load(const QString& path) override;
    void Unload() override;
    void Play() override;
    void Pause() override;
    void SetRate(double rate) override;
    void SetGains(double left, double right) override;
    [[nodiscard]] double Position() const override;
    [[nodiscard]] double Length() const override { return m_length; }
    [[nodiscard]] bool CanSeek() const override;
    void Seek(double seconds) override;

Q_SIGNALS:
    void Wakeup();

private:
    struct Event;
    // PlayingOut: mpv has reached the end, and its sound output is still playing what it holds.
    enum class Phase { Idle, Loading, Playing, PlayingOut, Ended, Failed };

    // Drops the file we Loaded from our books without telling mpv.
    void Forget();
    void KeepDraining();
    void DrainEvents();
    void Handle(const Event& event);
    void OutputOpened(const QByteArray& output);
    void PlayOut();
    void EndReached();
    void FileLoaded();
    void FileEnded(int reason, int error);
    void Fail(const QString& reason);
    void Command(std::initializer_list<const char*> args);
    void SetProperty(const char* name, const QByteArray& value);

    // Null when libmpv is missing: every load then fails with a reason.
    const MpvLibrary* m_api;
    const bool m_nullOutput;
    bool m_outputMissing = false;
    // Whether mpv has been told to try no more outputs.
    bool m_outputGivenUp = false;
    mpv_handle* m_mpv = nullptr;
    QString m_path;
    Phase m_phase = Phase::Idle;
    // mpv's playlist entry of the file we Loaded, and whether mpv has opened it.
    qint64 m_entry = 0;
    bool m_entryStarted = false;
    double m_position = 0;
    double m_length = 0;
    QByteArray m_filter;
    // What mpv was last given; mpv starts at normal speed and full volume.
    double m_speed = 1.0;
    double m_volume = 100.0;
    MediaClock m_clock;
    // Runs while PlayingOut and not paused; the rest of the wait is kept over a pause.
    QTimer m_playOut;
    int m_playOutLeftMs = 0;
    int m_loadSerial = 0;
};
