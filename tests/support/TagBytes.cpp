/*
 * Builds ID3v2, APEv2 and ID3v1 tags in memory, as byte arrays a test can join into a file. Text
 * is first encoded into a frame's content, then Id3v2 puts a header before each frame and one
 * before the whole tag. The number helpers differ in byte order: ID3v2 sizes are big-endian, APEv2
 * numbers little-endian.
 */
#include "TagBytes.h"

#include <QtEndian>

namespace tagbytes {
namespace {

QByteArray BigEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// Spreads 28 bits over four bytes of seven bits each, the top bit of each byte left clear: 200
// becomes 00 00 01 48. Higher bits are dropped.
QByteArray SynchSafe(quint32 value) {
    return BigEndian(((value & 0x0FE00000U) << 3) | ((value & 0x001FC000U) << 2) |
                         ((value & 0x00003F80U) << 1) | (value & 0x7FU),
                     4);
}

QByteArray LittleEndian(quint32 value) {
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

QByteArray Encoded(const QString& text, Encoding encoding) {
    switch (encoding) {
    case Encoding::Latin1:
        return text.toLatin1();
    case Encoding::Utf16: {
        // Each call writes its own byte-order mark, so a UTF-16 comment has one before the
        // description, even an empty one, and another before the text.
        QByteArray out("\xFF\xFE", 2);
        for (const QChar c : text) {
            out += char(c.unicode() & 0xFF);
            out += char(c.unicode() >> 8);
        }
        return out;
    }
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

QByteArray Terminator(Encoding encoding) {
    return encoding == Encoding::Utf16 ? QByteArray(2, '\0') : QByteArray(1, '\0');
}

} // namespace

QByteArray Text(const QString& text, Encoding encoding) {
    return char(encoding) + Encoded(text, encoding);
}

QByteArray Latin1Bytes(const QByteArray& bytes) {
    return '\0' + bytes;
}

QByteArray Comment(const QString& description, const QString& text, Encoding encoding) {
    return char(encoding) + QByteArray("eng") + Encoded(description, encoding) +
           Terminator(encoding) + Encoded(text, encoding);
}

QByteArray Id3v2(int major, const QList<Frame>& frames, int padding, char headerFlags) {
    QByteArray body;
    for (const Frame& frame : frames) {
        const auto size = quint32(frame.payload.size());
        // Version 2.2 frames have a three-byte size and no flags. Of the later versions, 2.4 alone
        // stores the size synchsafe.
        if (major == 2) {
            body += frame.id + BigEndian(size, 3);
        } else {
            body += frame.id + (major == 4 ? SynchSafe(size) : BigEndian(size, 4)) +
                    BigEndian(frame.flags, 2);
        }
        body += frame.payload;
    }
    body += QByteArray(padding, '\0');
    // The stored size counts frames and padding but not these ten header bytes.
    return "ID3" + QByteArray(1, char(major)) + '\0' + headerFlags +
           SynchSafe(quint32(body.size())) + body;
}

QByteArray Ape(const QList<QPair<QByteArray, QString>>& items) {
    QByteArray body;
    for (const auto& [key, value] : items) {
        const QByteArray text = value.toUtf8();
        body += LittleEndian(quint32(text.size())) + LittleEndian(0) + key + '\0' + text;
    }
    // The size covers the items and the 32-byte footer: one item "Title" with nine bytes of text
    // takes 23 bytes, so 55 is stored.
    const auto size = quint32(body.size() + 32);
    return body + "APETAGEX" + LittleEndian(2000) + LittleEndian(size) +
           LittleEndian(quint32(items.size())) + LittleEndian(0) + QByteArray(8, '\0');
}

QByteArray Id3v1(const QByteArray& title, const QByteArray& artist) {
    // Longer names are cut to 30 bytes, which keeps the sum 3 + 30 + 30 + 64 + 1 at 128.
    return "TAG" + title.leftJustified(30, ' ', true) + artist.leftJustified(30, ' ', true) +
           QByteArray(30 + 4 + 30, ' ') + '\xFF';
}

QByteArray Audio(int size) {
    QByteArray out;
    while (out.size() < size) {
        out += "\xFF\xFB\x90\x64" + QByteArray(60, '\x55');
    }
    return out.left(size);
}

} // namespace tagbytes
