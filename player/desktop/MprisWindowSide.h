#pragma once

#include <QStringList>

// What only the player's windows hold: the window to bring up and the closing animation.
class MprisWindowSide {
public:
    virtual ~MprisWindowSide() = default;

    virtual void Raise() = 0;
    // Closes the main window, with its closing animation.
    virtual void Quit() = 0;
    // file:// URIs to add to the playlist.
    virtual void Open(const QStringList& uris) = 0;
};
