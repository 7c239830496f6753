#pragma once

#include <QObject>
#include <QStringList>

class MediaPlayer;
class Navigator;
class PlaylistCommands;
class SettingsStore;
class StartUpHost;

// The player's settings for the whole run and its start-up. The windows only connect their
// controls to it and show what it announces. Nothing of the state is saved but the display's
// colours.
class Main_Module : public QObject {
    Q_OBJECT

public:
    Main_Module(MediaPlayer& media, Navigator& navigator, PlaylistCommands& commands,
                SettingsStore& settings, QObject* parent = nullptr);

    // The start-up, from reading the screen to the last menu toggle, in its fixed order.
    void StartUp(StartUpHost& host);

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

    // A colour the user chose for the component's display: shown now and kept for the next
    // start.
    void SetDisplayColor(bool foreground, quint32 bgr);

Q_SIGNALS:
    void PlayNextWhenFadeOutChanged(bool on);

private:
    MediaPlayer& m_media;
    Navigator& m_navigator;
    PlaylistCommands& m_commands;
    SettingsStore& m_settings;
    qint32 m_fadeInTime = 4000;
    qint32 m_fadeOutTime = 8000;
    bool m_playNextWhenFadeOut = false;
    qint16 m_pixelTwipsX = 15;
    qint16 m_pixelTwipsY = 15;
};
