#pragma once

#include <QtGlobal>

// What the player's start-up does to its windows and its media component, one call per
// effect; the main window carries them out.
class StartUpHost {
public:
    virtual ~StartUpHost() = default;

    [[nodiscard]] virtual double logicalDpiX() const = 0;
    [[nodiscard]] virtual double logicalDpiY() const = 0;
    virtual void setDisplayForeColor(quint32 bgr) = 0;
    virtual void setDisplayBackColor(quint32 bgr) = 0;
    virtual void makeMainWindowTopMost() = 0;
    // The opening animation; afterwards the whole window shows.
    virtual void openMainWindow() = 0;
    virtual void showPlaylist() = 0;
    virtual void setWaveOutVolume(quint16 left, quint16 right) = 0;
    // Returns once the user has clicked the splash away.
    virtual void showSplash() = 0;
    virtual void focusMainWindow() = 0;
    virtual void togglePlayNextTrackWhenFadeOut() = 0;
    virtual void togglePlayerTopMost() = 0;
    virtual void togglePlaylistTopMost() = 0;
};
