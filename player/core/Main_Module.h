#pragma once

#include <QObject>

class MediaPlayer;
class SettingsStore;
class StartUpHost;
class Waiter;

// The player's state for the whole run and the commands that work on it. The windows only
// connect their controls to it and show what it announces. Nothing of the state is saved.
class Main_Module : public QObject {
    Q_OBJECT

public:
    Main_Module(MediaPlayer& media, SettingsStore& settings, Waiter& waiter,
                QObject* parent = nullptr);

    // The start-up, from reading the screen to the last menu toggle, in its fixed order.
    void StartUp(StartUpHost& host);

    [[nodiscard]] qint32 CurrentTrack() const { return m_currentTrack; }
    void SetCurrentTrack(qint32 track);
    [[nodiscard]] bool AutoStart() const { return m_autoStart; }
    void SetAutoStart(bool on);
    [[nodiscard]] bool PlayNextWhenFadeOut() const { return m_playNextWhenFadeOut; }
    void SetPlayNextWhenFadeOut(bool on);
    // Milliseconds.
    [[nodiscard]] qint32 FadeInTime() const { return m_fadeInTime; }
    void SetFadeInTime(qint32 ms);
    [[nodiscard]] qint32 FadeOutTime() const { return m_fadeOutTime; }
    void SetFadeOutTime(qint32 ms);
    [[nodiscard]] qint16 PixelTwipsX() const { return m_pixelTwipsX; }
    [[nodiscard]] qint16 PixelTwipsY() const { return m_pixelTwipsY; }
    void SetScreenDpi(double logicalDpiX, double logicalDpiY);
    [[nodiscard]] bool PlaylistFileKnown() const { return m_playlistFileKnown; }
    void SetPlaylistFileKnown(bool known);

    // A colour the user chose for the component's display: shown now and kept for the next
    // start.
    void SetDisplayColor(bool foreground, quint32 bgr);

    [[nodiscard]] MediaPlayer& Media() const { return m_media; }
    [[nodiscard]] Waiter& Waits() const { return m_waiter; }

Q_SIGNALS:
    void CurrentTrackChanged(qint32 track);
    void AutoStartChanged(bool on);
    void PlayNextWhenFadeOutChanged(bool on);

private:
    MediaPlayer& m_media;
    SettingsStore& m_settings;
    Waiter& m_waiter;
    qint32 m_currentTrack = 0;
    qint32 m_fadeInTime = 4000;
    qint32 m_fadeOutTime = 8000;
    bool m_autoStart = true;
    bool m_playNextWhenFadeOut = false;
    qint16 m_pixelTwipsX = 15;
    qint16 m_pixelTwipsY = 15;
    bool m_playlistFileKnown = false;
};
