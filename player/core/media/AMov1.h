#pragma once

#include "player/core/media/MediaPlayer.h"

#include <future>
#include <memory>

class MediaEngine;
class MidiEngine;
class MpvEngine;

// The player's media component. MIDI files (told by their extension) go to FluidSynth,
// everything else to libmpv; both engines are made on the first file that needs them, and
// their libraries are opened then or, after Prepare(), in the background.
//
// Stop() pauses and keeps the position; Start() resumes, and after the end plays the file again
// from its beginning. Both act on a loaded file only: during a load they do nothing, so a load
// always ends in Running, or in Stopped for a file that cannot play.
//
// VELMORA_NULL_OUTPUT=1 in the environment sends sound and video nowhere (mpv's ao=null and
// vo=null, FluidSynth rendering into /dev/null) while files still play in real time: for tests
// and machines without a sound device.
class AMov1 final : public MediaPlayer {
    Q_OBJECT

public:
    explicit AMov1(QObject* parent = nullptr);
    ~AMov1() override;

    void SetMediaPath(const QString& path) override;
    [[nodiscard]] QString MediaPath() const override { return m_path; }
    [[nodiscard]] int PlayState() const override { return m_state; }
    [[nodiscard]] double Position() const override;
    [[nodiscard]] double Length() const override;
    void SetPlaybackRate(double rate) override;
    void SetVolumeLevel(int level) override;
    void SetWaveOutVolume(quint16 left, quint16 right) override;
    void SetDisplayForeColor(quint32 bgr) override;
    void SetDisplayBackColor(quint32 bgr) override;
    [[nodiscard]] quint32 DisplayForeColor() const override { return m_fore; }
    [[nodiscard]] quint32 DisplayBackColor() const override { return m_back; }
    [[nodiscard]] QString DisplayText() const override;
    void SetVideoWindow(quintptr window) override;
    void Start() override;
    void Stop() override;
    [[nodiscard]] bool CanSeek() const override;
    void Seek(double seconds) override;
    void Prepare() override;

private:
    MediaEngine* EngineFor(const QString& path);
    void ConnectEngine(MediaEngine* engine);
    void ApplyGains();
    void SetPlayState(int state);
    void RefreshDisplay();
    void OnLoaded();
    void OnFailed(const QString& reason);
    void OnEnded();

    bool m_nullOutput;
    // Opens the engines' libraries off the user-interface thread; Prepare() starts it.
    std::future<void> m_preparing;
    quintptr m_videoWindow = 0;
    std::unique_ptr<MpvEngine> m_mpv;
    std::unique_ptr<MidiEngine> m_midi;
    // The engine that holds the current file, if any.
    MediaEngine* m_engine = nullptr;
    QString m_path;
    int m_state = NoMedia;
    QString m_failure;
    bool m_atEnd = false;
    // Whether the user has been told that no sound output could be opened.
    bool m_soundMissingTold = false;
    double m_rate = 1.0;
    int m_level = 0;
    double m_leftVolume = 1.0;
    double m_rightVolume = 1.0;
    quint32 m_fore = 0x00FFFFFF;
    quint32 m_back = 0x00000000;
};
