#pragma once

#include <QString>

// What the player reads from a media file's name alone: the kind of file, told by its last
// letters, and the captions it shows for it.
class MediaFileName {
public:
    enum class Kind {
        Mp3OrWav, // the volume and rate bars reach these
        Video,    // "AVI" or "MPG": keeps its own volume, no fade
        Midi,     // ".mid" or ".midi": played by the synthesiser
        Other,
    };

    // By the last three letters in any case, without a dot ("xmp3" counts as MP3), except MIDI,
    // which needs its ".mid" or ".midi".
    [[nodiscard]] static Kind KindOf(const QString& path);

    // The name after the last "/", cut before its first ".mp3" in any case.
    [[nodiscard]] static QString Caption(const QString& path);
    // The whole path cut before its first ".mp3" in any case, then the part after its last "/":
    // a directory named "x.mp3s" gives "x".
    [[nodiscard]] static QString TreeTitle(const QString& path);
    // The caption in capitals, from the name in small letters ("My Song.Mp3" shows as "MY SONG").
    [[nodiscard]] static QString UpperCaption(const QString& path);
};
