#pragma once

#include <QStringList>

// What only the player's windows hold: the track buttons, the window to bring up and the closing
// animation.
class MprisWindowSide {
public:
    virtual ~MprisWindowSide() = default;

    // `For1` and `Back1`, which go on and off together.
    [[nodiscard]] virtual bool TrackButtonsEnabled() const = 0;
    virtual void Raise() = 0;
    // Closes the main window, with its closing animation.
    virtual void Quit() = 0;
    // file:// URIs to add to the playlist.
    virtual void Open(const QStringList& uris) = 0;
};
