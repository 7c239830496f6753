#pragma once

// What the player's start-up does to its windows, one call per effect; the main window
// carries them out.
class StartUpHost {
public:
    virtual ~StartUpHost() = default;

    [[nodiscard]] virtual double LogicalDpiX() const = 0;
    [[nodiscard]] virtual double LogicalDpiY() const = 0;
    virtual void MakeMainWindowTopMost() = 0;
    // The opening animation; afterwards the whole window shows.
    virtual void OpenMainWindow() = 0;
    virtual void ShowPlaylist() = 0;
    // Returns once the user has clicked the splash away.
    virtual void ShowSplash() = 0;
    virtual void FocusMainWindow() = 0;
    virtual void TogglePlayNextTrackWhenFadeOut() = 0;
    virtual void TogglePlayerTopMost() = 0;
    virtual void TogglePlaylistTopMost() = 0;
};
