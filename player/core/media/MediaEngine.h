#pragma once

#include <QObject>
#include <QString>

// One playback engine behind the component. Life cycle: Load() ends, always after it has
// returned, in exactly one of Loaded() (the file is playing) or Failed(reason), unless Unload()
// or another Load() comes first; nothing is reported for a load given up that way. A Loaded
// file raises Ended() once when it has played to its end and Failed() if playback breaks off.
// A Load() over a loaded file replaces it with the sound output kept open, so the next track
// follows without a gap; the old file closes a moment later. Unload() closes it at once.
class MediaEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~MediaEngine() override = default;

    virtual void Load(const QString& path) = 0;
    // Stops playback. The file is closed when this returns, or a moment later when the file
    // sits on a device that stalls: the wait for it is short, so the window never freezes.
    virtual void Unload() = 0;
    // Resumes a paused file; a file that has Ended plays again from its start.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void SetRate(double rate) = 0;
    // Linear amplitude factors of the two output channels, volume level included.
    virtual void SetGains(double left, double right) = 0;
    // Seconds of media time.
    [[nodiscard]] virtual double Position() const = 0;
    [[nodiscard]] virtual double Length() const = 0;
    // Whether Seek() moves a Loaded file; an engine that cannot leaves it where it is.
    [[nodiscard]] virtual bool CanSeek() const { return false; }
    // To `seconds` of media time, playing or paused as before; a file that has Ended stays
    // paused at the new place until Play().
    virtual void Seek(double /*seconds*/) {}

Q_SIGNALS:
    void Loaded();
    void Failed(const QString& reason);
    void Ended();
    void PositionChanged();
    // No real sound output could be opened, for `reason`; files play on in silence.
    void SoundOutputMissing(const QString& reason);
};
