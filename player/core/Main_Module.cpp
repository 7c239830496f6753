#include "player/core/Main_Module.h"

#include "common/services/SettingsStore.h"
#include "player/core/ColorSetting.h"
#include "player/core/Navigator.h"
#include "player/core/PixelTwips.h"
#include "player/core/PlayerSettings.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/StartUpHost.h"
#include "player/core/media/MediaPlayer.h"

Main_Module::Main_Module(MediaPlayer& media, Navigator& navigator, PlaylistCommands& commands,
                         SettingsStore& settings, QObject* parent)
    : QObject(parent)
    , m_media(media)
    , m_navigator(navigator)
    , m_commands(commands)
    , m_settings(settings) {}

void Main_Module::StartUp(StartUpHost& host) {
    SetScreenDpi(host.LogicalDpiX(), host.LogicalDpiY());

    // A stored black counts as no setting: the component keeps its own colour.
    if (const quint32 fore = ParseColorSetting(m_settings.Value(kSettingsSection, kForeColorKey))) {
        m_media.SetDisplayForeColor(fore);
    }
    if (const quint32 back = ParseColorSetting(m_settings.Value(kSettingsSection, kBackColorKey))) {
        m_media.SetDisplayBackColor(back);
    }

    host.MakeMainWindowTopMost();
    host.OpenMainWindow();
    m_commands.SetPlaylistFileKnown(false);
    host.ShowPlaylist();
    // Full volume on the player's own stream: the system's master volume is the user's.
    m_media.SetWaveOutVolume(0xFFFF, 0xFFFE);
    host.ShowSplash();
    host.FocusMainWindow();

    SetFadeOutTime(8000);
    SetFadeInTime(4000);
    m_navigator.SetAutoStart(true);
    host.TogglePlayNextTrackWhenFadeOut();
    // Both entries start checked: one click each leaves neither window top-most.
    host.TogglePlayerTopMost();
    host.TogglePlaylistTopMost();
    // Nothing of playback was needed for the windows: it gets ready now, in the background.
    m_media.Prepare();
}

void Main_Module::SetPlayNextWhenFadeOut(bool on) {
    if (on == m_playNextWhenFadeOut) {
        return;
    }
    m_playNextWhenFadeOut = on;
    Q_EMIT PlayNextWhenFadeOutChanged(on);
}

void Main_Module::SetFadeInTime(qint32 ms) {
    m_fadeInTime = ms;
}

void Main_Module::SetFadeOutTime(qint32 ms) {
    m_fadeOutTime = ms;
}

void Main_Module::SetScreenDpi(double logicalDpiX, double logicalDpiY) {
    m_pixelTwipsX = static_cast<qint16>(TwipsPerPixel(logicalDpiX));
    m_pixelTwipsY = static_cast<qint16>(TwipsPerPixel(logicalDpiY));
}

void Main_Module::SetDisplayColor(bool foreground, quint32 bgr) {
    if (foreground) {
        m_media.SetDisplayForeColor(bgr);
    } else {
        m_media.SetDisplayBackColor(bgr);
    }
    m_settings.SetValue(kSettingsSection, foreground ? kForeColorKey : kBackColorKey,
                        FormatColorSetting(bgr));
}
