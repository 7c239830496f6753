#pragma once

#include <QtGlobal>

// The player state that the main window, the playlist window and the tag editor share for
// the whole run. Nothing of it is saved.
struct PlayerState {
    qint32 CurrentTrack = 0;
    qint32 FadeInTime = 4000;  // milliseconds
    qint32 FadeOutTime = 8000; // milliseconds
    bool AutoStart = true;
    qint16 PixelTwipsX = 15;
    qint16 PixelTwipsY = 15;
    bool PlaylistFileKnown = false;
};
