#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// ID3v2 and APEv2 tags made byte by byte, so each test shows the layout it feeds the readers.
namespace tagbytes {

enum class Encoding : char { Latin1 = 0, Utf16 = 1, Utf8 = 3 };

struct Frame {
    QByteArray id;      // four letters, three for ID3v2.2
    QByteArray payload; // the frame's content
    quint16 flags = 0;  // the frame's two flag bytes (none in 2.2)
};

// A text frame's content: the encoding byte and the text (UTF-16 with a byte-order mark).
[[nodiscard]] QByteArray Text(const QString& text, Encoding encoding = Encoding::Utf8);
// The same with the text's own bytes, for text in a code page other than Latin-1.
[[nodiscard]] QByteArray Latin1Bytes(const QByteArray& bytes);
// A comment frame's content: encoding, language, description and text.
[[nodiscard]] QByteArray Comment(const QString& description, const QString& text,
                                 Encoding encoding = Encoding::Utf8);

// A whole ID3v2.`major` tag, header first, `padding` NUL bytes after the frames.
[[nodiscard]] QByteArray Id3v2(int major, const QList<Frame>& frames, int padding = 0,
                               char headerFlags = 0);

// An APEv2 tag, items and footer, of text items ("Title", "Artist"...).
[[nodiscard]] QByteArray Ape(const QList<QPair<QByteArray, QString>>& items);

// A 128-byte ID3v1 tag with a title and an artist.
[[nodiscard]] QByteArray Id3v1(const QByteArray& title, const QByteArray& artist);

// Bytes like MPEG audio that hold no tag marker.
[[nodiscard]] QByteArray Audio(int size = 400);

} // namespace tagbytes
