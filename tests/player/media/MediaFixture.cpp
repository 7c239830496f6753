#include "MediaFixture.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace {

void AppendLittle(QByteArray& bytes, quint32 value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFFu));
}

void AppendBig(QByteArray& bytes, quint32 value, int width) {
    for (int i = width - 1; i >= 0; --i)
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFFu));
}

} // namespace

MediaFixture::MediaFixture() = default;

QString MediaFixture::write(const QString& name, const QByteArray& bytes) const {
    const QString file = path(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(file));
    return file;
}

QString MediaFixture::media(const QString& kind, int seconds) const {
    const QString name = QStringLiteral("tone-%1s.%2").arg(seconds).arg(kind);
    if (kind == u"wav")
        return write(name, Wav(seconds));
    if (kind == u"mid")
        return write(name, Midi(seconds));
    QFile committed(qEnvironmentVariable("SUITE_SOURCE_DIR") +
                    QStringLiteral("/tests/player/media/data/") + name);
    if (!committed.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(committed.fileName()));
    return write(name, committed.readAll());
}

QByteArray MediaFixture::Wav(double seconds) {
    constexpr quint32 Rate = 44100;
    constexpr quint32 Channels = 2;
    const auto frames = static_cast<quint32>(seconds * Rate);
    QByteArray bytes("RIFF");
    AppendLittle(bytes, 36 + frames * Channels * 2, 4);
    bytes.append("WAVEfmt ");
    AppendLittle(bytes, 16, 4);
    AppendLittle(bytes, 1, 2); // PCM
    AppendLittle(bytes, Channels, 2);
    AppendLittle(bytes, Rate, 4);
    AppendLittle(bytes, Rate * Channels * 2, 4);
    AppendLittle(bytes, Channels * 2, 2);
    AppendLittle(bytes, 16, 2);
    bytes.append("data");
    AppendLittle(bytes, frames * Channels * 2, 4);
    bytes.reserve(bytes.size() + static_cast<qsizetype>(frames * Channels * 2));
    for (quint32 i = 0; i < frames; ++i) {
        const auto value = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / Rate));
        for (quint32 c = 0; c < Channels; ++c)
            AppendLittle(bytes, static_cast<quint16>(value), 2);
    }
    return bytes;
}

QByteArray MediaFixture::Midi(double seconds) {
    const auto ticks = static_cast<quint32>(seconds * 192); // 96 a beat, two beats a second
    QByteArray track;
    track.append("\x00\xFF\x51\x03\x07\xA1\x20", 7); // 500000 microseconds a quarter note
    track.append("\x00\xC0\x00\x00\x90\x3C\x60", 7); // piano, middle C on
    // The delta time as a variable-length quantity.
    QByteArray delta;
    delta.prepend(static_cast<char>(ticks & 0x7Fu));
    for (quint32 rest = ticks >> 7; rest != 0; rest >>= 7)
        delta.prepend(static_cast<char>(0x80u | (rest & 0x7Fu)));
    track.append(delta);
    track.append("\x80\x3C\x40\x00\xFF\x2F\x00", 7); // note off, end of track

    QByteArray bytes("MThd");
    AppendBig(bytes, 6, 4);
    AppendBig(bytes, 0, 2);
    AppendBig(bytes, 1, 2);
    AppendBig(bytes, 96, 2);
    bytes.append("MTrk");
    AppendBig(bytes, static_cast<quint32>(track.size()), 4);
    bytes.append(track);
    return bytes;
}
