#pragma once

#include <QObject>
#include <QString>

#include <memory>

// The media player component the player drives, in the player's own words.
//
// Life cycle: SetMediaPath(path) releases the file loaded before and starts loading `path`
// asynchronously; PlayState() reads NoMedia until the load has finished. A finished load
// starts playing by itself (NoMedia -> Running) without a Start() call. A file that cannot be
// loaded ends its load in Stopped, with the reason in DisplayText(). At the end of the media the
// component stops by itself (Running -> Stopped) with Position() and Length() equal in whole
// seconds. SetMediaPath({}) unloads and releases the file. Every change of the play state
// raises StateChange on the user-interface thread, whatever caused it.
//
// The engines are made on the first file that needs them, with the rate, volume level and
// wave-out volume set before; Prepare() opens their libraries ahead of that in the background,
// and a load that comes first, or while they are being opened, waits for them and just works.
//
// The component draws no window of its own: the window layer shows DisplayText() in the
// display colours and hands in the native window that video is drawn into.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    enum PlayState : int { NoMedia = -1, Stopped = 0, Running = 2 };

    using QObject::QObject;
    ~MediaPlayer() override = default;

    virtual void SetMediaPath(const QString& path) = 0;
    [[nodiscard]] virtual QString MediaPath() const = 0;
    [[nodiscard]] virtual int PlayState() const = 0;
    // Seconds.
    [[nodiscard]] virtual double Position() const = 0;
    [[nodiscard]] virtual double Length() const = 0;

    // 1.0 is normal speed; the player sends 0.01 to 2.00.
    virtual void SetPlaybackRate(double rate) = 0;
    // Hundredths of a decibel: 0 is full, -4000 is -40 dB.
    virtual void SetVolumeLevel(int level) = 0;
    // The output stream's own channel volumes, 0..0xFFFF each; never the system's master volume.
    virtual void SetWaveOutVolume(quint16 left, quint16 right) = 0;

    // Colours of the component's own display, as 0x00BBGGRR.
    virtual void SetDisplayForeColor(quint32 bgr) = 0;
    virtual void SetDisplayBackColor(quint32 bgr) = 0;
    [[nodiscard]] virtual quint32 DisplayForeColor() const = 0;
    [[nodiscard]] virtual quint32 DisplayBackColor() const = 0;
    // What the display shows: times, or why the file does not play. Read, never pushed: the
    // time moves on while Running without DisplayChanged.
    [[nodiscard]] virtual QString DisplayText() const = 0;

    // The native window (an X window id) that video is drawn into, 0 for none. It takes effect
    // for the files loaded after it; the window must outlive the component.
    virtual void SetVideoWindow(quintptr window) = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;

    // Whether Seek() can move the loaded file: a finished load of media with a known length
    // whose engine seeks.
    [[nodiscard]] virtual bool CanSeek() const { return false; }
    // To `seconds` (kept within the media), running or stopped as before; the play state does
    // not change and no StateChange is raised.
    virtual void Seek(double /*seconds*/) {}

    // Starts the slow preparation of playback (opening the engines' libraries) on another
    // thread and returns at once; nothing else changes.
    virtual void Prepare() {}

Q_SIGNALS:
    void StateChange(int oldState, int newState);
    // The display text changed otherwise than by the running time (a load, a stop, a failure),
    // or a display colour did.
    void DisplayChanged();
    // Something the user should be told once, while files go on playing: that no sound output
    // could be opened.
    void Notice(const QString& text);
};

// The real component, `AMov1`.
[[nodiscard]] std::unique_ptr<MediaPlayer> CreateMediaPlayer();
