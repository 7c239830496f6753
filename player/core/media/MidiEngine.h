#pragma once

#include "player/core/media/MediaEngine.h"
#include "player/core/media/MidiTimeline.h"

#include <QByteArray>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

// FluidSynth plays MIDI files with the system's General MIDI sound font. The file is read into
// memory at load, so it is never held open.
struct FluidSynthLibrary;

class MidiEngine final : public MediaEngine {
    Q_OBJECT

public:
    // nullOutput renders in real time into /dev/null instead of the sound device.
    MidiEngine(bool nullOutput, QObject* parent);
    ~MidiEngine() override;

    void Load(const QString& path) override;
    void Unload() override;
    void Play() override;
    void Pause() override;
    void SetRate(double rate) override;
    void SetGains(double left, double right) override;
    [[nodiscard]] double Position() const override;
    [[nodiscard]] double Length() const override;

private:
    struct Synth;

    void StartPlayer();
    void StopPlayer();
    void FailLater(const QString& reason);
    void Tick();
    static int Render(void* engine, int frames, int fxCount, float* fx[], int outCount,
                      float* out[]);

    // Both null when FluidSynth is missing: every load then fails with a reason.
    const FluidSynthLibrary* m_api;
    bool m_nullOutput;
    std::unique_ptr<Synth> m_synth;
    QByteArray m_song;
    std::optional<MidiTimeline> m_timeline;
    bool m_paused = false;
    bool m_ended = false;
    double m_rate = 1.0;
    std::atomic<float> m_leftGain{1.0f};
    std::atomic<float> m_rightGain{1.0f};
    QTimer m_clock;
    int m_loadSerial = 0;
};
