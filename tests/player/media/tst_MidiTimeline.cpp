/*
 * Checks that MidiTimeline reads a song's length and tempo map from raw MIDI bytes and refuses
 * malformed input. Small helpers assemble songs byte by byte: Bytes makes events, Chunk wraps them
 * with an id and length, and Song puts a header before the tracks. Parse then hands the result to
 * the class under test. The tables cover good songs with their end tick and seconds, and damaged
 * ones that must yield no timeline.
 */
#include "MediaFixture.h"

#include "player/core/media/MidiTimeline.h"

#include <QTest>

namespace {

// The length is written as four bytes, highest first, so a 6-byte body gives 00 00 00 06. The id
// must have at least four characters, because exactly four are read.
QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray bytes(id, 4);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(static_cast<char>(body.size() >> shift & 0xFF));
    }
    return bytes + body;
}

QByteArray Header(int tracks, quint16 division) {
    // The explicit size is needed: the text starts with a zero byte and would otherwise count as
    // empty.
    QByteArray body("\x00\x01", 2); // format 1
    body.append(static_cast<char>(tracks >> 8)).append(static_cast<char>(tracks & 0xFF));
    body.append(static_cast<char>(division >> 8)).append(static_cast<char>(division & 0xFF));
    return Chunk("MThd", body);
}

// The header's track count comes from the list, so songs built here always agree with it. The
// damaged rows that need a wrong count call Header directly.
QByteArray Song(quint16 division, const QList<QByteArray>& tracks) {
    QByteArray bytes = Header(static_cast<int>(tracks.size()), division);
    for (const QByteArray& track : tracks) {
        bytes += Chunk("MTrk", track);
    }
    return bytes;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values) {
        bytes.append(static_cast<char>(v));
    }
    return bytes;
}

// The first zero is the delta time, so the track ends on the tick of its last event.
const QByteArray EndOfTrack = Bytes({0x00, 0xFF, 0x2F, 0x00});

// The span only views the array. One test passes a temporary that is gone before the timeline is
// queried, so the timeline must not point into its input.
std::optional<MidiTimeline> Parse(const QByteArray& bytes) {
    return MidiTimeline::Parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())));
}

} // namespace

class tst_MidiTimeline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsLength_data();
    void readsLength();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void tempoMapTurnsTicksIntoSeconds();
};

void tst_MidiTimeline::readsLength_data() {
    QTest::addColumn<QByteArray>("song");
    QTest::addColumn<qint64>("endTick");
    QTest::addColumn<double>("seconds");

    QTest::newRow("fixture, one second") << MediaFixture::Midi(1) << qint64(192) << 1.0;
    // Delta times carry seven bits a byte, and a set high bit means more follow: 0x81 0x40 is 1 *
    // 128 + 64 = 192 ticks. At 96 ticks a beat that is two beats of 0.5 s.
    QTest::newRow("no tempo event: 120 bpm")
        << Song(96, {Bytes({0x00, 0x90, 60, 100, 0x81, 0x40, 0x80, 60, 0}) + EndOfTrack})
        << qint64(192) << 1.0;
    // 96 ticks at 0.5 s a beat, then 96 at 1 s a beat.
    QTest::newRow("tempo change") << Song(96, {Bytes({0x00, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20, 0x60,
                                                      0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0x60, 0xFF,
                                                      0x2F, 0x00})})
                                  << qint64(192) << 1.5;
    // After the first 0x90 the later notes leave out the status byte, so the parser has to reuse
    // the last one. Velocity 0 stands for note off.
    QTest::newRow("running status")
        << Song(96, {Bytes({0x00, 0x90, 60, 100, 0x60, 62, 100, 0x60, 60, 0, 0x00, 62, 0}) +
                     EndOfTrack})
        << qint64(192) << 1.0;
    // The sysex body is skipped by its length of 3. A program change has one data byte, not two;
    // reading two would swallow the 0x83 that starts the delta of 3 * 128 = 384 ticks.
    QTest::newRow("sysex and program change")
        << Song(96, {Bytes({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xC0, 5, 0x83, 0x00, 0xFF,
                            0x2F, 0x00})})
        << qint64(384) << 2.0;
    // The tempo of 1,000,000 microseconds a beat must apply to the other track as well: 192 + 96 =
    // 288 ticks, or three beats of one second.
    QTest::newRow("tempo in one track, notes in another: the longest track decides")
        << Song(96, {Bytes({0x00, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40}) + EndOfTrack,
                     Bytes({0x81, 0x40, 0x90, 60, 100, 0x60, 0x80, 60, 0}) + EndOfTrack})
        << qint64(288) << 3.0;
    // 25 frames a second, 40 ticks a frame: 1000 ticks a second whatever the tempo.
    QTest::newRow("SMPTE timing") << Song(0xE728, {Bytes({0x00, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,
                                                          0x87, 0x68, 0xFF, 0x2F, 0x00})})
                                  << qint64(1000) << 1.0;
}

void tst_MidiTimeline::readsLength() {
    QFETCH(QByteArray, song);
    QFETCH(qint64, endTick);
    QFETCH(double, seconds);
    const auto timeline = Parse(song);
    // Stops the test here on a refused song, before the empty optional is dereferenced below.
    QVERIFY(timeline.has_value());
    QCOMPARE(timeline->EndTick(), endTick);
    QCOMPARE(timeline->Length(), seconds);
}

void tst_MidiTimeline::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray song = MediaFixture::Midi(1);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a song at all.\n");
    QTest::newRow("header only") << Header(1, 96);
    // mid(14) drops the fixture's own header chunk: 4 bytes of id, 4 of length and 6 of body. The
    // replacement promises two tracks.
    QTest::newRow("fewer tracks than the header says") << Header(2, 96) + song.mid(14);
    QTest::newRow("track cut off") << song.chopped(3);
    // After the delta, 60 is a data byte with no earlier status to reuse.
    QTest::newRow("running status before any status")
        << Song(96, {Bytes({0x00, 60, 100}) + EndOfTrack});
    // Four bytes in a row have the high bit set, so the quantity runs past the four bytes the
    // format allows.
    QTest::newRow("endless length quantity")
        << Song(96, {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 100})});
    // The division is what ticks are divided by, so zero leaves no way to compute a time.
    QTest::newRow("zero division") << Song(0, {EndOfTrack});
}

void tst_MidiTimeline::refusesDamagedFiles() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!Parse(bytes).has_value());
}

// The tempo halves at tick 96, from 0.5 s to 1 s a beat. Tick 144 is therefore 0.5 s for the first
// beat plus 48 / 96 of a second, 1.0 in all; using the first tempo throughout would give 0.75.
void tst_MidiTimeline::tempoMapTurnsTicksIntoSeconds() {
    const auto timeline =
        Parse(Song(96, {Bytes({0x00, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20, 0x60, 0xFF, 0x51, 3, 0x0F,
                               0x42, 0x40, 0x60, 0xFF, 0x2F, 0x00})}));
    QVERIFY(timeline.has_value());
    QCOMPARE(timeline->SecondsAt(0), 0.0);
    QCOMPARE(timeline->SecondsAt(48), 0.25);
    QCOMPARE(timeline->SecondsAt(96), 0.5);
    QCOMPARE(timeline->SecondsAt(144), 1.0);
}

QTEST_APPLESS_MAIN(tst_MidiTimeline)
#include "tst_MidiTimeline.moc"
