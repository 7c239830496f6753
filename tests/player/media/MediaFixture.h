#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Small media files for playback tests, written into a temporary directory.
class MediaFixture {
public:
    MediaFixture();

    [[nodiscard]] QString write(const QString& name, const QByteArray& bytes) const;
    [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }
    [[nodiscard]] QString directory() const { return m_dir.path(); }
    // A file of the given kind ("wav", "mp3", "mid", "avi", "mod") lasting about `seconds`; the
    // MP3 is the committed one-second tone, the module always lasts 0.96 seconds.
    [[nodiscard]] QString media(const QString& kind, int seconds = 1) const;

    // 16-bit PCM at 44.1 kHz: a sine tone.
    [[nodiscard]] static QByteArray Wav(double seconds, int channels = 2);
    // One note held for `seconds` at 120 beats per minute, 96 ticks a quarter note.
    [[nodiscard]] static QByteArray Midi(double seconds);

    // Uncompressed 16 x 16 frames at 10 frames a second, no sound.
    [[nodiscard]] static QByteArray Avi(double seconds);
    // A four-channel tracker module: one note, then a pattern break after eight rows.
    [[nodiscard]] static QByteArray Mod();

private:
    QTemporaryDir m_dir;
};
