// Play, pause, stop and seek over a scripted component.
#include "../support/ControllerFixture.h"
#include "player/core/Transport.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Player is the base and so is built before transport, which uses its navigator, media and
// playlist. The spy is declared after transport because it connects to it.
struct Transported : Player {
    Transport transport{navigator, media, playlist};
    QSignalSpy seeked{&transport, &Transport::Seeked};

    // The second of three tracks loaded and a minute into its three.
    Transported() {
        navigator.LoadTrack(1);
        media.SetTimes(60, 180);
        // Cleared last, so the calls made by the load above do not turn up in MediaCalls.
        journal.entries.clear();
    }
    // Loads, starts, stops and seeks; the volume and rate that go with a start are left out.
    [[nodiscard]] QStringList MediaCalls() const {
        QStringList calls;
        // The prefix "media: S" lets Start, Stop, Seek and SetMediaPath through in one go, but
        // also the volume and playback calls, which the test below takes out again.
        for (const QString& call : journal.starting(u"media: S"_s)) {
            if (!call.startsWith(u"media: SetVolume"_s) &&
                !call.startsWith(u"media: SetPlayback"_s)) {
                calls << call;
            }
        }
        return calls;
    }
};

} // namespace

class tst_Transport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playPauseAndStop();
    void seeking_data();
    void seeking();
    void seekingNeedsALoadedTrack();
    void aSeekAfterStopPlaysOnFromThere();
};

void tst_Transport::playPauseAndStop() {
    Transported t;
    // The track is running, so the first call pauses it. A pause is a bare Stop() on the media
    // with no Seek(0) after it, and that keeps the place for the Start() that follows.
    t.transport.PlayPause();
    QCOMPARE(t.media.PlayState(), int(MediaPlayer::Stopped));
    t.transport.PlayPause();
    QCOMPARE(t.media.PlayState(), int(MediaPlayer::Running));
    QCOMPARE(t.MediaCalls(), (QStringList{u"media: Stop()"_s, u"media: Start()"_s}));

    // Stop goes back to the start; the next Play loads the current track afresh.
    QSignalSpy stopped(&t.transport, &Transport::StoppedChanged);
    t.journal.entries.clear();
    t.transport.Stop();
    QVERIFY(t.transport.Stopped());
    QCOMPARE(t.transport.Position(), 0.0);
    QCOMPARE(t.media.Position(), 0.0);
    t.transport.PlayPause();
    Player::Settle();
    QVERIFY(!t.transport.Stopped());
    // One change when Stop sets the stopped state and one when PlayPause clears it.
    QCOMPARE(stopped.size(), 2);
    // Seek(0) belongs to Stop. Playing again sets the path anew instead of calling Start(), and
    // the path is that of track 1, the second entry, as tracks count from 0.
    QCOMPARE(t.MediaCalls(), (QStringList{u"media: Stop()"_s, u"media: Seek(0)"_s,
                                          u"media: SetMediaPath(/m/b.mp3)"_s}));
    QCOMPARE(t.navigator.CurrentTrack(), 1);
}

void tst_Transport::seeking_data() {
    QTest::addColumn<bool>("relative");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("expected");
    // The relative rows count from the fixture's 60 seconds: 60 + 5 = 65 and 60 - 5 = 55. Out of
    // range they are held to the track: 60 - 100 gives 0 and 60 + 500 gives 180.
    QTest::newRow("right arrow") << true << Transport::kStepSeconds << 65.0;
    QTest::newRow("left arrow") << true << -Transport::kStepSeconds << 55.0;
    QTest::newRow("back past the start") << true << -100.0 << 0.0;
    QTest::newRow("on past the end") << true << 500.0 << 180.0;
    QTest::newRow("to a place") << false << 90.5 << 90.5;
    QTest::newRow("to before the start") << false << -3.0 << 0.0;
    QTest::newRow("to past the end") << false << 1000.0 << 180.0;
}

void tst_Transport::seeking() {
    QFETCH(bool, relative);
    QFETCH(double, seconds);
    QFETCH(double, expected);
    Transported t;
    relative ? t.transport.SeekBy(seconds) : t.transport.SeekTo(seconds);
    QCOMPARE(t.media.Position(), expected);
    // One seek gives one signal, and it carries the place reached, not the one asked for: a
    // SeekTo(1000) reports 180.
    QCOMPARE(t.seeked.size(), 1);
    QCOMPARE(t.seeked.at(0).at(0).toDouble(), expected);
    QCOMPARE(t.media.PlayState(), int(MediaPlayer::Running)); // a seek does not pause
}

void tst_Transport::seekingNeedsALoadedTrack() {
    Transported t;
    // The track is loaded here, so it is the value alone that is refused. NaN compares false with
    // both ends of the track, so a plain range check would not stop it.
    t.transport.SeekTo(std::nan(""));
    t.media.SetMediaPath(u"/m/c.mp3"_s); // still loading
    t.transport.SeekBy(5);
    QVERIFY(!t.transport.CanSeek());
    QVERIFY(t.seeked.isEmpty());
    QVERIFY(t.journal.starting(u"media: Seek"_s).isEmpty());
}

void tst_Transport::aSeekAfterStopPlaysOnFromThere() {
    Transported t;
    t.transport.Stop();
    // The seek ends the stopped state and keeps 30 as the place. Play then needs only Start(),
    // whereas Play straight after Stop loads the track again and begins at 0.
    t.transport.SeekTo(30);
    QVERIFY(!t.transport.Stopped());
    QCOMPARE(t.transport.Position(), 30.0);
    t.journal.entries.clear();
    t.transport.Play();
    QCOMPARE(t.MediaCalls(), QStringList{u"media: Start()"_s});
    QCOMPARE(t.media.Position(), 30.0);
}

QTEST_GUILESS_MAIN(tst_Transport)
#include "tst_Transport.moc"
