#pragma once

#include <QObject>
#include <QString>

// One playback engine behind the component. Life cycle: load() ends, always after it has
// returned, in exactly one of loaded() (the file is playing) or failed(reason), unless unload()
// or another load() comes first; nothing is reported for a load given up that way. A loaded
// file raises ended() once when it has played to its end and failed() if playback breaks off.
class MediaEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~MediaEngine() override = default;

    virtual void load(const QString& path) = 0;
    // Stops playback; the file is closed when this returns.
    virtual void unload() = 0;
    // Resumes a paused file; a file that has ended plays again from its start.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setRate(double rate) = 0;
    // Linear amplitude factors of the two output channels, volume level included.
    virtual void setGains(double left, double right) = 0;
    // Seconds of media time.
    [[nodiscard]] virtual double position() const = 0;
    [[nodiscard]] virtual double length() const = 0;

Q_SIGNALS:
    void loaded();
    void failed(const QString& reason);
    void ended();
    void positionChanged();
};
