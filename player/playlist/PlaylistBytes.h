#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The bytes of a playlist file, read safely whatever the name points at: a FIFO, a device or a
// link to one is refused before a byte is read (opening does not block), and so is a file too
// large to be a playlist.
class PlaylistBytes {
public:
    // 256 MiB: a million entries of 256 bytes each, far more than any collection on a disk
    // holds (a million songs are some terabytes), still small enough to read and list on a
    // desktop. Anything larger is no playlist but a mistake or an attack.
    static constexpr qint64 kMostBytes = qint64(256) << 20;

    // Whether the file was read; else `error` says why.
    [[nodiscard]] bool Read(const QString& path);
    [[nodiscard]] const QByteArray& Bytes() const { return m_bytes; }
    [[nodiscard]] QByteArray Take() { return std::move(m_bytes); }
    [[nodiscard]] const QString& Error() const { return m_error; }

private:
    [[nodiscard]] bool Fail(const QString& error);

    QByteArray m_bytes;
    QString m_error;
};
