// The player's volume, play state and track as the desktop's media controls see them.
#include "player/desktop/MprisValues.h"

#include <QStringList>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Checks the translation between the player's own numbers and what media controls read: the volume
// bar to a fraction and back, the play state to a status word, and a track to a metadata map. The
// functions ending in _data fill a table, and Qt Test runs the test of the same name once for each
// row. The tests call MprisValues directly and share no state, so they can run in any order.
class tst_MprisValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void volume_data();
    void volume();
    void everyBarValueSurvivesARoundTrip();
    void playbackStatus_data();
    void playbackStatus();
    void metadata();
    void metadataWithoutTagOrTrack();
};

// The way back has its own column because a bar outside -4000 to 0 is clamped and does not return
// as it was.
void tst_MprisValues::volume_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("barBack");
    QTest::newRow("quietest") << -4000 << 0.0 << -4000;
    QTest::newRow("full") << 0 << 1.0 << 0;
    QTest::newRow("half") << -2000 << 0.5 << -2000;
    // The scale is linear: (-3950 + 4000) / 4000 = 0.0125.
    QTest::newRow("one step") << -3950 << 0.0125 << -3950;
    QTest::newRow("below the bar") << -9000 << 0.0 << -4000;
    QTest::newRow("above the bar") << 300 << 1.0 << 0;
}

void tst_MprisValues::volume() {
    QFETCH(int, bar);
    QFETCH(double, volume);
    QFETCH(int, barBack);
    QCOMPARE(MprisValues::VolumeFromBar(bar), volume);
    QCOMPARE(MprisValues::BarFromVolume(volume), barBack);
}

// Many of these fractions have no exact double, so the way back must still land on the very same
// integer, or a volume read and written back would creep.
void tst_MprisValues::everyBarValueSurvivesARoundTrip() {
    for (int bar = MprisValues::kVolumeBarMinimum; bar <= MprisValues::kVolumeBarMaximum; ++bar) {
        QCOMPARE(MprisValues::BarFromVolume(MprisValues::VolumeFromBar(bar)), bar);
    }
    // Clients may send anything a double holds.
    QCOMPARE(MprisValues::BarFromVolume(-0.5), -4000);
    QCOMPARE(MprisValues::BarFromVolume(7.0), 0);
    QCOMPARE(MprisValues::BarFromVolume(std::numeric_limits<double>::infinity()), 0);
    // NaN compares false with every number, so a range check alone may let it through; it must end
    // at the quietest value.
    QCOMPARE(MprisValues::BarFromVolume(std::numeric_limits<double>::quiet_NaN()), -4000);
}

void tst_MprisValues::playbackStatus_data() {
    QTest::addColumn<int>("playState");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("status");
    QTest::newRow("running") << 2 << 10.0 << 100.0 << u"Playing"_s;
    // The play state is 0 in this row and the next two; only position and length tell Paused from
    // Stopped.
    QTest::newRow("stopped part-way") << 0 << 10.0 << 100.0 << u"Paused"_s;
    QTest::newRow("stopped at the start") << 0 << 0.0 << 100.0 << u"Stopped"_s;
    // A position may overshoot the length, here by 0.4, and still counts as the end.
    QTest::newRow("played to its end") << 0 << 100.4 << 100.0 << u"Stopped"_s;
    QTest::newRow("loading") << -1 << 0.0 << 0.0 << u"Stopped"_s;
}

void tst_MprisValues::playbackStatus() {
    QFETCH(int, playState);
    QFETCH(double, position);
    QFETCH(double, length);
    QTEST(MprisValues::PlaybackStatus(playState, position, length), "status");
}

void tst_MprisValues::metadata() {
    const QVariantMap map = MprisValues::Metadata({.index = 3,
                                                   .path = u"/m/a b/Björk.mp3"_s,
                                                   .artist = u"Björk"_s,
                                                   .title = u"Jóga"_s,
                                                   .album = u"Homogenic"_s,
                                                   .displayName = u"Björk"_s,
                                                   .length = 305.5});
    // The index ends the object path, so 3 gives Track/3.
    QCOMPARE(map.value(u"mpris:trackid"_s).value<QDBusObjectPath>().path(),
             u"/net/tarvish/Velmora/Track/3"_s);
    QCOMPARE(map.value(u"xesam:url"_s).toString(), u"file:///m/a%20b/Bj%C3%B6rk.mp3"_s);
    QCOMPARE(map.value(u"xesam:title"_s).toString(), u"Jóga"_s);
    QCOMPARE(map.value(u"xesam:artist"_s).toStringList(), QStringList{u"Björk"_s});
    QCOMPARE(map.value(u"xesam:album"_s).toString(), u"Homogenic"_s);
    // Seconds become microseconds: 305.5 * 1,000,000 = 305500000.
    QCOMPARE(map.value(u"mpris:length"_s).toLongLong(), 305500000LL);
    // toLongLong would also convert a double or a smaller integer, so the stored type is checked
    // separately.
    QCOMPARE(map.value(u"mpris:length"_s).metaType(), QMetaType::fromType<qint64>());
}

void tst_MprisValues::metadataWithoutTagOrTrack() {
    const QVariantMap untagged = MprisValues::Metadata(
        {.index = 0, .path = u"/m/intro.wav"_s, .displayName = u"intro.wav"_s});
    QCOMPARE(untagged.value(u"xesam:title"_s).toString(), u"intro.wav"_s);
    QVERIFY(!untagged.contains(u"xesam:artist"_s));
    QVERIFY(!untagged.contains(u"xesam:album"_s));
    // A length not known yet is left out rather than given as 0.
    QVERIFY(!untagged.contains(u"mpris:length"_s));

    const QVariantMap none = MprisValues::Metadata({});
    // Comparing the whole key list proves that no empty title or URL slips in when there is no
    // track.
    QCOMPARE(none.keys(), QStringList{u"mpris:trackid"_s});
    QCOMPARE(none.value(u"mpris:trackid"_s).value<QDBusObjectPath>().path(),
             u"/org/mpris/MediaPlayer2/TrackList/NoTrack"_s);
}

QTEST_GUILESS_MAIN(tst_MprisValues)
#include "tst_MprisValues.moc"
