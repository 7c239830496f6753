#pragma once

#include "player/core/media/MediaDisplay.h"
#include "player/core/media/MediaPlayer.h"

#include <QPointer>

#include <memory>

class MediaEngine;
class MidiEngine;
class MpvEngine;

// The player's media component. MIDI files (told by their extension) go to FluidSynth,
// everything else to libmpv; both engines are made on the first file that needs them.
//
// stop() pauses and keeps the position; start() resumes, and after the end plays the file again
// from its beginning. Both act on a loaded file only: during a load they do nothing, so a load
// always ends in Running, or in Stopped for a file that cannot play.
//
// VELMORA_NULL_OUTPUT=1 in the environment sends sound and video nowhere (mpv's ao=null and
// vo=null, FluidSynth rendering into /dev/null) while files still play in real time: for tests
// and machines without a sound device.
class AMov1 final : public MediaPlayer {
    Q_OBJECT

public:
    explicit AMov1(QWidget* parent);
    ~AMov1() override;

    void setMediaPath(const QString& path) override;
    [[nodiscard]] QString mediaPath() const override { return m_path; }
    [[nodiscard]] int playState() const override { return m_state; }
    [[nodiscard]] double position() const override;
    [[nodiscard]] double length() const override;
    void setPlaybackRate(double rate) override;
    void setVolumeLevel(int level) override;
    void setWaveOutVolume(quint16 left, quint16 right) override;
    void setDisplayForeColor(quint32 bgr) override;
    void setDisplayBackColor(quint32 bgr) override;
    [[nodiscard]] quint32 displayForeColor() const override { return m_fore; }
    [[nodiscard]] quint32 displayBackColor() const override { return m_back; }
    void start() override;
    void stop() override;
    [[nodiscard]] QWidget* view() override;

    // What the component's display shows: times, or why the file does not play.
    [[nodiscard]] QString displayText() const;

    [[nodiscard]] static bool IsMidiPath(const QString& path);

private:
    MediaEngine* engineFor(const QString& path);
    void connectEngine(MediaEngine* engine);
    void applyGains();
    void updateColors();
    void setPlayState(int state);
    void refreshDisplay();
    void loaded();
    void failed(const QString& reason);
    void ended();

    bool m_nullOutput;
    // Lives in the parent window; the component deletes it if it outlives the window.
    QPointer<MediaDisplay> m_display;
    std::unique_ptr<MpvEngine> m_mpv;
    std::unique_ptr<MidiEngine> m_midi;
    // The engine that holds the current file, if any.
    MediaEngine* m_engine = nullptr;
    QString m_path;
    int m_state = NoMedia;
    QString m_failure;
    bool m_atEnd = false;
    double m_rate = 1.0;
    int m_level = 0;
    double m_leftVolume = 1.0;
    double m_rightVolume = 1.0;
    quint32 m_fore = 0x00FFFFFF;
    quint32 m_back = 0x00000000;
};
