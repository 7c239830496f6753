#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class QWidget;

// The media player component the player drives, in the player's own words.
//
// Life cycle: setMediaPath(path) releases the file loaded before and starts loading `path`
// asynchronously; playState() reads NoMedia until the load has finished. A finished load
// starts playing by itself (NoMedia -> Running) without a start() call. A file that cannot be
// loaded ends its load in Stopped, with the reason on the component's display. At the end of
// the media the component stops by itself (Running -> Stopped) with position() and length()
// equal in whole seconds. setMediaPath({}) unloads and releases the file. Every change of the
// play state raises StateChange on the user-interface thread, whatever caused it.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    enum PlayState : int { NoMedia = -1, Stopped = 0, Running = 2 };

    using QObject::QObject;
    ~MediaPlayer() override = default;

    virtual void setMediaPath(const QString& path) = 0;
    [[nodiscard]] virtual QString mediaPath() const = 0;
    [[nodiscard]] virtual int playState() const = 0;
    // Seconds.
    [[nodiscard]] virtual double position() const = 0;
    [[nodiscard]] virtual double length() const = 0;

    // 1.0 is normal speed; the player sends 0.01 to 2.00.
    virtual void setPlaybackRate(double rate) = 0;
    // Hundredths of a decibel: 0 is full, -4000 is -40 dB.
    virtual void setVolumeLevel(int level) = 0;
    // The output stream's own channel volumes, 0..0xFFFF each; never the system's master volume.
    virtual void setWaveOutVolume(quint16 left, quint16 right) = 0;

    // Colours of the component's own display, as 0x00BBGGRR.
    virtual void setDisplayForeColor(quint32 bgr) = 0;
    virtual void setDisplayBackColor(quint32 bgr) = 0;
    [[nodiscard]] virtual quint32 displayForeColor() const = 0;
    [[nodiscard]] virtual quint32 displayBackColor() const = 0;

    virtual void start() = 0;
    virtual void stop() = 0;

    // The widget that shows video or the component's display; its geometry is the placement.
    [[nodiscard]] virtual QWidget* view() = 0;
    void setPlacement(const QRect& rect);
    [[nodiscard]] QRect placement();

Q_SIGNALS:
    void StateChange(int oldState, int newState);
    void DblClick();
};

// The real component, `AMov1`, with its view a child of `parent`.
[[nodiscard]] std::unique_ptr<MediaPlayer> CreateMediaPlayer(QWidget* parent);
