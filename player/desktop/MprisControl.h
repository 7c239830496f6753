#pragma once

#include "player/desktop/MprisValues.h"

#include <QString>

// What the desktop's media controls may see and ask of the player. The player's window layer
// implements it with its own commands, so a media key does exactly what the button does.
class MprisControl {
public:
    struct State {
        int playState = -1;  // the media component's: -1 nothing loaded or loading, 0, 2
        double position = 0; // seconds
        int volumeBar = MprisValues::kVolumeBarMaximum;
        double rate = 1.0; // the rate bar / 100
        bool canPlay = false;
        bool canPause = false;
        bool canGoNext = false;
        bool canGoPrevious = false;
        bool canSeek = false;
        MprisValues::Track track{};
    };

    virtual ~MprisControl() = default;

    [[nodiscard]] virtual State CurrentState() const = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void PlayPause() = 0;
    virtual void Stop() = 0;
    // By `microseconds` from the current place (back when negative).
    virtual void Seek(qint64 microseconds) = 0;
    // To `microseconds` in the playlist's track `track`; false (nothing done) when that is not
    // the loaded track or the place lies outside it.
    virtual bool SetPosition(int track, qint64 microseconds) = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual void SetVolumeBar(int value) = 0;
    virtual void SetRate(double rate) = 0;
    // A file:// URI to add to the playlist and play. Empty when it was opened; otherwise why it
    // was refused (a remote or missing file), and nothing was changed or shown.
    [[nodiscard]] virtual QString OpenUri(const QString& uri) = 0;
    virtual void Raise() = 0;
    virtual void Quit() = 0;
};
