/*
 * Builds small playable files byte by byte, so that tests know their length and content exactly.
 * The byte-order helpers and the chunk helpers at the top serve the static builders, which return
 * whole files in memory. media() picks a builder by kind, or reads a committed file where none
 * exists, and hands the bytes to write(), which puts them in the fixture's temporary directory.
 * Sizes in the headers are computed from the same constants as the data, so the two have to change
 * together.
 */
#include "MediaFixture.h"

#include "TestFiles.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace {

// Lowest byte first, as RIFF files need: 44100 (0xAC44) in four bytes becomes 44 AC 00 00. The
// width may be at most 4, since a shift by 32 or more is undefined for a quint32.
void AppendLittle(QByteArray& bytes, quint32 value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFFu));
    }
}

// Highest byte first, for MIDI and module files: 96 in two bytes becomes 00 60. The same limit of
// 4 applies to the width.
void AppendBig(QByteArray& bytes, quint32 value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFFu));
    }
}

// The id must have at least four characters, because four are read whatever its length.
QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray bytes(id, 4);
    AppendLittle(bytes, static_cast<quint32>(body.size()), 4);
    bytes.append(body);
    // RIFF chunks start at even offsets, so an odd body gets a padding byte. The size written
    // above leaves that byte out.
    if (body.size() % 2 != 0) {
        bytes.append('\0');
    }
    return bytes;
}

// The four-character type is part of the body and so counts towards the list's size.
QByteArray List(const char* type, const QByteArray& body) {
    return Chunk("LIST", QByteArray(type, 4) + body);
}

} // namespace

MediaFixture::MediaFixture() = default;

QString MediaFixture::write(const QString& name, const QByteArray& bytes) const {
    return testfiles::Write(path(name), bytes);
}

QString MediaFixture::media(const QString& kind, int seconds) const {
    const QString name = QStringLiteral("tone-%1s.%2").arg(seconds).arg(kind);
    if (kind == u"wav") {
        return write(name, Wav(seconds));
    }
    if (kind == u"mid") {
        return write(name, Midi(seconds));
    }
    if (kind == u"avi") {
        return write(name, Avi(seconds));
    }
    // A module has a fixed length, so `seconds` changes its file name and nothing else.
    if (kind == u"mod") {
        return write(name, Mod());
    }
    // ctest names the source tree; run by hand, the test knows where it was built from.
    const QString source =
        qEnvironmentVariable("SUITE_SOURCE_DIR", QStringLiteral(SUITE_SOURCE_DIR_DEFAULT));
    // The name includes the seconds, so a length that was not committed aborts the test run below
    // instead of returning a file of another length.
    QFile committed(source + QStringLiteral("/tests/player/media/data/") + name);
    if (!committed.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(committed.fileName()));
    }
    return write(name, committed.readAll());
}

QByteArray MediaFixture::Wav(double seconds, int channels) {
    constexpr quint32 Rate = 44100;
    const auto channelCount = static_cast<quint32>(channels);
    const auto frames = static_cast<quint32>(seconds * Rate);
    QByteArray bytes("RIFF");
    // The 36 covers what follows this field apart from the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header. One stereo second has 176400 sample bytes, so
    // 176436 is written.
    AppendLittle(bytes, 36 + frames * channelCount * 2, 4);
    bytes.append("WAVEfmt ");
    AppendLittle(bytes, 16, 4);
    AppendLittle(bytes, 1, 2); // PCM
    AppendLittle(bytes, channelCount, 2);
    AppendLittle(bytes, Rate, 4);
    AppendLittle(bytes, Rate * channelCount * 2, 4);
    AppendLittle(bytes, channelCount * 2, 2);
    AppendLittle(bytes, 16, 2);
    bytes.append("data");
    AppendLittle(bytes, frames * channelCount * 2, 4);
    bytes.reserve(bytes.size() + static_cast<qsizetype>(frames * channelCount * 2));
    for (quint32 i = 0; i < frames; ++i) {
        // A peak of 8000 stays well inside the 16-bit range, and each channel gets the same value.
        const auto value = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / Rate));
        for (quint32 c = 0; c < channelCount; ++c) {
            AppendLittle(bytes, static_cast<quint16>(value), 2);
        }
    }
    return bytes;
}

QByteArray MediaFixture::Midi(double seconds) {
    const auto ticks = static_cast<quint32>(seconds * 192); // 96 a beat, two beats a second
    QByteArray track;
    // The lengths are given explicitly because these strings contain zero bytes, which would
    // otherwise end them early.
    track.append("\x00\xFF\x51\x03\x07\xA1\x20", 7); // 500000 microseconds a quarter note
    track.append("\x00\xC0\x00\x00\x90\x3C\x60", 7); // piano, middle C on
    // The delta time as a variable-length quantity.
    QByteArray delta;
    // Seven bits go into each byte, built from the last one forwards; all but the last have the
    // top bit set. One second is 192 ticks and becomes 81 40. Zero ticks still give one byte.
    delta.prepend(static_cast<char>(ticks & 0x7Fu));
    for (quint32 rest = ticks >> 7; rest != 0; rest >>= 7) {
        delta.prepend(static_cast<char>(0x80u | (rest & 0x7Fu)));
    }
    track.append(delta);
    track.append("\x80\x3C\x40\x00\xFF\x2F\x00", 7); // note off, end of track

    QByteArray bytes("MThd");
    AppendBig(bytes, 6, 4);
    // Format 0, one track, 96 ticks a quarter note; the tick count above relies on that last
    // value.
    AppendBig(bytes, 0, 2);
    AppendBig(bytes, 1, 2);
    AppendBig(bytes, 96, 2);
    bytes.append("MTrk");
    AppendBig(bytes, static_cast<quint32>(track.size()), 4);
    bytes.append(track);
    return bytes;
}

QByteArray MediaFixture::Avi(double seconds) {
    constexpr quint32 Side = 16;
    // A row takes 48 bytes, already a multiple of 4, so the bitmap rows need no padding.
    constexpr quint32 FrameBytes = Side * Side * 3;
    const auto frames = static_cast<quint32>(seconds * 10);

    QByteArray mainHeader;
    // The 100000 microseconds a frame must agree with the rate of 10 over a scale of 1 in the
    // stream header.
    for (quint32 value : {100000u, FrameBytes * 10, 0u, 0x10u /* has index */, frames, 0u, 1u,
                          FrameBytes, Side, Side, 0u, 0u, 0u, 0u}) {
        AppendLittle(mainHeader, value, 4);
    }

    QByteArray streamHeader("vidsDIB ");
    for (quint32 value :
         {0u, 0u, 0u, 1u, 10u /* frames a second */, 0u, frames, FrameBytes, 0xFFFFFFFFu, 0u}) {
        AppendLittle(streamHeader, value, 4);
    }
    for (quint32 value : {0u, 0u, Side, Side}) {
        AppendLittle(streamHeader, value, 2);
    }

    QByteArray format; // BITMAPINFOHEADER: 24-bit, uncompressed
    AppendLittle(format, 40, 4);
    AppendLittle(format, Side, 4);
    AppendLittle(format, Side, 4);
    AppendLittle(format, 1, 2);
    AppendLittle(format, 24, 2);
    for (quint32 value : {0u, FrameBytes, 0u, 0u, 0u, 0u}) {
        AppendLittle(format, value, 4);
    }

    QByteArray movie("movi");
    QByteArray index;
    for (quint32 frame = 0; frame < frames; ++frame) {
        AppendLittle(index, 0x62643030u /* "00db" */, 4);
        AppendLittle(index, 0x10, 4); // key frame
        // Offsets count from the "movi" type, so the entry is written before its frame is
        // appended: the first is 4, the second 4 + 8 + 768 = 780.
        AppendLittle(index, static_cast<quint32>(movie.size()), 4);
        AppendLittle(index, FrameBytes, 4);
        // One byte value fills the frame, giving a flat grey that differs from its neighbours; it
        // wraps from the 14th frame on (260 becomes 4).
        movie.append(Chunk("00db", QByteArray(FrameBytes, static_cast<char>(frame * 20))));
    }

    const QByteArray header =
        List("hdrl", Chunk("avih", mainHeader) +
                         List("strl", Chunk("strh", streamHeader) + Chunk("strf", format)));
    // `movie` already begins with its list type, so it goes through Chunk, as List would add a
    // second one.
    return Chunk("RIFF", "AVI " + header + Chunk("LIST", movie) + Chunk("idx1", index));
}

QByteArray MediaFixture::Mod() {
    constexpr int SampleWords = 500;
    QByteArray bytes(20, '\0'); // title
    for (int sample = 0; sample < 31; ++sample) {
        QByteArray entry(22, '\0');
        const bool used = sample == 0;
        // Sample lengths count two-byte words: 500 here stands for the 1000 bytes appended at the
        // end.
        AppendBig(entry, used ? SampleWords : 0, 2);
        entry.append('\0');                             // fine tune
        entry.append(static_cast<char>(used ? 64 : 0)); // volume
        AppendBig(entry, 0, 2);                         // no loop: start 0, length 1 word
        AppendBig(entry, 1, 2);
        bytes.append(entry);
    }
    bytes.append('\1');   // one position in the song
    bytes.append('\x7F'); // restart position, unused
    // The order table is all zeros, so the single position plays pattern 0, the one pattern
    // stored.
    bytes.append(QByteArray(128, '\0'));
    bytes.append("M.K.");

    QByteArray pattern(64 * 4 * 4, '\0');
    // Row 0, channel 0: sample 1 at period 428 (C-2).
    pattern[0] = 0x01;
    // Period 428 is 0x1AC: its top digit is in the byte before, AC goes here. The 0x10 in the next
    // byte is the low half of the sample number.
    pattern[1] = static_cast<char>(428 & 0xFF);
    pattern[2] = 0x10;
    // Row 7, channel 0: pattern break, which ends the one-position song after 8 rows of 0.12 s.
    pattern[7 * 16 + 2] = 0x0D;
    bytes.append(pattern);

    for (int i = 0; i < SampleWords * 2; ++i) {
        // Signed 8-bit samples: a square wave, 16 bytes high and 16 low.
        bytes.append(static_cast<char>((i / 16) % 2 == 0 ? 64 : -64));
    }
    return bytes;
}
