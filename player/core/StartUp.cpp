#include "player/core/StartUp.h"

#include "player/core/ColorSetting.h"
#include "player/core/PixelTwips.h"
#include "player/core/PlayerState.h"
#include "player/core/SettingsStore.h"
#include "player/core/StartUpHost.h"

void RunStartUp(StartUpHost& host, SettingsStore& settings, PlayerState& state) {
    state.PixelTwipsX = static_cast<qint16>(TwipsPerPixel(host.logicalDpiX()));
    state.PixelTwipsY = static_cast<qint16>(TwipsPerPixel(host.logicalDpiY()));

    // A stored black counts as no setting: the component keeps its own colour.
    if (const quint32 fore = ParseColorSetting(settings.value(kSettingsSection, kForeColorKey))) {
        host.setDisplayForeColor(fore);
    }
    if (const quint32 back = ParseColorSetting(settings.value(kSettingsSection, kBackColorKey))) {
        host.setDisplayBackColor(back);
    }

    host.makeMainWindowTopMost();
    host.openMainWindow();
    state.PlaylistFileKnown = false;
    host.showPlaylist();
    // Full volume on the player's own stream, as the original set its wave-out device.
    host.setWaveOutVolume(0xFFFF, 0xFFFE);
    host.showSplash();
    host.focusMainWindow();

    state.FadeOutTime = 8000;
    state.FadeInTime = 4000;
    state.AutoStart = true;
    host.togglePlayNextTrackWhenFadeOut();
    // Both entries start checked: one click each leaves neither window top-most.
    host.togglePlayerTopMost();
    host.togglePlaylistTopMost();
}
