/*
 * Runs volume fades against a fake media player and a clock the test moves by hand, so the moment
 * of a step can be checked to the millisecond. A fade waits through the waiter, sets the next
 * volume in the levels, and their change signal updates the bar and the list of moves. What
 * reaches the media player is read from the journal that the fakes share. The last test repeats a
 * short fade with the real clock and event loop.
 */
#include "../support/FakeMediaPlayer.h"
#include "../support/FakeMessageBoxes.h"
#include "../support/FakeSettingsStore.h"
#include "../support/Journal.h"
#include "../support/ManualClock.h"
#include "../support/ManualWaiter.h"
#include "common/desktop/EventLoopWaiter.h"
#include "common/desktop/SteadyClock.h"
#include "player/core/Fades.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The controller over doubles, with a volume bar that shows the levels' volume.
struct Player {
    // The order of the members matters: later ones are built from references to earlier ones, and
    // `started` reads the clock while the struct is being constructed.
    Journal journal;
    FakeSettingsStore settings{journal};
    FakeMediaPlayer media{journal};
    // The 32-bit counter wraps 7296 ms after this start, so a fade out of 8000 ms crosses the wrap
    // and its times come out right only if differences are taken modulo 2^32.
    ManualClock clock{4'294'960'000u}; // close to the wrap of the tick counter
    ManualWaiter waiter{clock};
    PlaylistModel playlist;
    FakeMessageBoxes messages;
    PlaybackLevels levels;
    Navigator navigator{media, playlist, waiter, levels};
    PlaylistCommands commands{playlist, navigator, messages};
    Main_Module module{media, navigator, commands, settings};
    Fades fades{module, media, levels, waiter};
    int bar = 0;
    // The fades' bar values with the clock's time since `started`; the user's drags are left out.
    QList<QPair<qint32, int>> moves;
    quint32 started = clock.NowMs();
    bool dragging = false;

    Player() {
        // With passes of one millisecond a fade step of 12.5 ms is seen to end at 13, and the
        // second one at 25.
        waiter.stepMs = 1;
        // The lambda is called directly inside SetVolume, before that returns, which is why a
        // plain flag around the call is enough to tell a drag from a fade step.
        QObject::connect(&levels, &PlaybackLevels::VolumeChanged, [this](int value) {
            bar = value;
            if (!dragging) {
                moves.append({Clock::Between(started, clock.NowMs()), value});
            }
        });
    }
    // The user drags the volume bar to `value`.
    void Drag(int value) {
        dragging = true;
        levels.SetVolume(value);
        dragging = false;
    }
    // Leaves a loaded file and an empty journal, so the calls checked later come from the fade and
    // not from loading.
    void Load(const QString& path) {
        media.SetMediaPath(path);
        media.FinishLoad();
        journal.entries.clear();
    }
    [[nodiscard]] QStringList MediaCalls() const { return journal.starting(u"media: "_s); }
};

} // namespace

class tst_Fades : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fadeInSteps();
    void fadeOutHandsOver_data();
    void fadeOutHandsOver();
    void fadeOutAtTheBottomWaitsOneStep();
    void guard_data();
    void guard();
    void dragDuringAFade();
    void theProgramsEndStopsAFade();
    void volumeBarReachesTheComponent_data();
    void volumeBarReachesTheComponent();
    void rateBar();
    void fadeTimeAnswers();
    void realFadeUnderTheEventLoop();
};

// The way from -4000 to 0 in steps of 50 makes 80 steps, each 1000 / 80 = 12.5 ms long. The 79th
// step up falls at 987.5 ms, seen as 988, and one more wait fills the 1000 ms. The fade therefore
// ends at -50, not at 0.
void tst_Fades::fadeInSteps() {
    Player p;
    p.Load(u"/music/a.mp3"_s);
    p.module.SetFadeInTime(1000);
    p.fades.FadeIn();

    QCOMPARE(p.moves.size(), 80); // -4000 first, then 79 steps up
    QCOMPARE(p.moves.first(), (QPair<qint32, int>{0, -4000}));
    QCOMPARE(p.moves.at(1), (QPair<qint32, int>{13, -3950}));
    QCOMPARE(p.moves.at(2), (QPair<qint32, int>{25, -3900}));
    QCOMPARE(p.moves.last(), (QPair<qint32, int>{988, -50}));
    QCOMPARE(Clock::Between(p.started, p.clock.NowMs()), 1000);
    QCOMPARE(p.bar, -50);
    // The volume has to drop before the start, or the track would be heard at its old level for a
    // moment.
    QCOMPARE(p.MediaCalls().mid(0, 2),
             (QStringList{u"media: SetVolumeLevel(-4000)"_s, u"media: Start()"_s}));
    QCOMPARE(p.MediaCalls().last(), u"media: SetVolumeLevel(-50)"_s);
}

void tst_Fades::fadeOutHandsOver_data() {
    QTest::addColumn<bool>("playNext");
    QTest::newRow("play next track") << true;
    QTest::newRow("stop") << false;
}

// Nothing sets a fade time here, so the default of 8000 ms applies: 80 waits of 100 ms. Both rows
// share the way down to -3950 and differ only in what follows the last wait.
void tst_Fades::fadeOutHandsOver() {
    QFETCH(bool, playNext);
    Player p;
    p.Load(u"/music/a.mp3"_s);
    p.module.SetPlayNextWhenFadeOut(playNext);
    QSignalSpy next(&p.fades, &Fades::NextTrackRequested);
    p.fades.FadeOut();

    QCOMPARE(Clock::Between(p.started, p.clock.NowMs()), 8000);
    // Index 78 is the 79th step: 79 * 100 = 7900 ms and 79 * -50 = -3950.
    QCOMPARE(p.moves.at(78), (QPair<qint32, int>{7900, -3950}));
    if (playNext) {
        // The 80th move is the return to full volume, so that the next track is not left at the
        // faded level.
        QCOMPARE(p.moves.size(), 80);
        QCOMPARE(p.bar, 0);
        QCOMPARE(next.count(), 1);
        QCOMPARE(p.MediaCalls().last(), u"media: SetVolumeLevel(0)"_s);
    } else {
        QCOMPARE(p.moves.size(), 79);
        QCOMPARE(p.bar, -3950);
        QCOMPARE(next.count(), 0);
        QCOMPARE(p.MediaCalls().last(), u"media: Stop()"_s);
    }
}

// With the volume already at the bottom there is no step to make, yet one wait of 100 ms still
// passes before the stop.
void tst_Fades::fadeOutAtTheBottomWaitsOneStep() {
    Player p;
    p.Load(u"/music/a.mp3"_s);
    p.Drag(-4000);
    p.module.SetPlayNextWhenFadeOut(false);
    p.fades.FadeOut();
    QCOMPARE(Clock::Between(p.started, p.clock.NowMs()), 100);
    QVERIFY(p.moves.isEmpty());
    QCOMPARE(p.MediaCalls().last(), u"media: Stop()"_s);
}

void tst_Fades::guard_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("messages");
    QTest::newRow("video: refused without a word") << u"/films/clip.avi"_s << 0;
    QTest::newRow("MPG in capitals") << u"/films/CLIP.MPG"_s << 0;
    QTest::newRow("no file") << QString() << 1;
}

void tst_Fades::guard() {
    QFETCH(QString, path);
    QFETCH(int, messages);
    Player p;
    if (!path.isEmpty()) {
        p.Load(path);
    }
    QSignalSpy message(&p.fades, &Fades::NoFileToFade);
    p.fades.FadeIn();
    p.fades.FadeOut();
    // Both fades are tried, so a path that reports a missing file does so twice. A video gives no
    // signal at all.
    QCOMPARE(message.count(), 2 * messages);
    if (messages > 0) {
        QCOMPARE(message.first().first().toString(), u"Choose A Filename !!!"_s);
    }
    QVERIFY(p.moves.isEmpty());
    QVERIFY(p.MediaCalls().isEmpty());
    // The refusal must come before the first wait, otherwise the caller would be held up for
    // nothing.
    QCOMPARE(p.waiter.waits, 0);
}

void tst_Fades::dragDuringAFade() {
    Player p;
    p.Load(u"/music/a.mp3"_s);
    p.module.SetPlayNextWhenFadeOut(false);
    // Runs while the fade is waiting, halfway between the steps at 200 and 300 ms. The check of
    // the bar keeps it to one drag should several passes see 250 ms.
    p.waiter.onPass = [&p] {
        if (Clock::Between(p.started, p.clock.NowMs()) == 250 && p.bar != -1000) {
            p.Drag(-1000);
        }
    };
    p.fades.FadeOut();
    // Two steps from full, the drag, then steps on from -1000 until the bottom.
    QCOMPARE(p.moves.at(1), (QPair<qint32, int>{200, -100}));
    // The fade goes on from the volume it finds and not from a planned one: -1000 - 50 = -1050.
    // From there 58 more steps reach -3950 at 300 + 5800 = 6100 ms, and the last wait ends at
    // 6200.
    QCOMPARE(p.moves.at(2), (QPair<qint32, int>{300, -1050}));
    QCOMPARE(p.moves.last(), (QPair<qint32, int>{6100, -3950}));
    QCOMPARE(Clock::Between(p.started, p.clock.NowMs()), 6200);
}

void tst_Fades::theProgramsEndStopsAFade() {
    Player p;
    p.Load(u"/music/a.mp3"_s);
    QSignalSpy next(&p.fades, &Fades::NextTrackRequested);
    p.waiter.onPass = [&p] {
        if (Clock::Between(p.started, p.clock.NowMs()) == 500) {
            p.waiter.End();
        }
    };
    p.fades.FadeOut();
    // Neither the last steps, nor the hand-over, nor a stop: the track is left as it was.
    QCOMPARE(Clock::Between(p.started, p.clock.NowMs()), 500);
    // Five steps of 50 were made by 500 ms.
    QCOMPARE(p.bar, -250);
    QCOMPARE(next.count(), 0);
    QVERIFY(!p.MediaCalls().contains(u"media: Stop()"_s));
    // Once the waiter has ended, a new fade must not wait either, so the clock stays where it was.
    p.fades.FadeIn();
    QCOMPARE(Clock::Between(p.started, p.clock.NowMs()), 500);
}

void tst_Fades::volumeBarReachesTheComponent_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("passed");
    QTest::newRow("mp3") << u"/music/a.mp3"_s << true << true;
    QTest::newRow("avi keeps its own volume") << u"/films/a.avi"_s << true << false;
    QTest::newRow("still loading") << u"/music/a.mp3"_s << false << false;
}

// The levels keep the dragged value in each row. Whether the media player gets it depends on the
// file's type and on the loading being finished.
void tst_Fades::volumeBarReachesTheComponent() {
    QFETCH(QString, path);
    QFETCH(bool, load);
    QFETCH(bool, passed);
    Player p;
    p.media.SetMediaPath(path);
    if (load) {
        p.media.FinishLoad();
    }
    p.journal.entries.clear();
    p.Drag(-1500);
    QCOMPARE(p.levels.Volume(), -1500);
    QCOMPARE(p.MediaCalls(),
             passed ? QStringList{u"media: SetVolumeLevel(-1500)"_s} : QStringList());
}

void tst_Fades::rateBar() {
    Player p;
    QSignalSpy caption(&p.fades, &Fades::CaptionRequested);
    // Without a loaded file the caption still changes, but the media player is left alone.
    p.levels.SetRate(150);
    QCOMPARE(caption.takeFirst().first().toString(), u"Velmora - Speed: 150%"_s);
    QVERIFY(p.MediaCalls().isEmpty());

    // The rate reaches any loaded file, video included.
    p.Load(u"/films/a.avi"_s);
    // The bar counts in percent and the media player in factors, so 1 becomes 0.01 and 200 becomes
    // 2.0.
    p.levels.SetRate(1);
    QCOMPARE(caption.takeFirst().first().toString(), u"Velmora - Speed: 1%"_s);
    QCOMPARE(p.media.PlaybackRate(), 0.01);
    p.levels.SetRate(200);
    QCOMPARE(p.media.PlaybackRate(), 2.0);
}

void tst_Fades::fadeTimeAnswers() {
    Player p;
    p.fades.SetFadeInTimeFromAnswer(u"2500ms"_s);
    QCOMPARE(p.module.FadeInTime(), 2500);
    // A missing answer counts as 0 and replaces the earlier time; it does not keep it.
    p.fades.SetFadeOutTimeFromAnswer(std::nullopt);
    QCOMPARE(p.module.FadeOutTime(), 0);
}

void tst_Fades::realFadeUnderTheEventLoop() {
    Journal journal;
    FakeSettingsStore settings{journal};
    FakeMediaPlayer media{journal};
    SteadyClock clock;
    EventLoopWaiter waiter{clock};
    PlaylistModel playlist;
    FakeMessageBoxes messages;
    PlaybackLevels levels;
    Navigator navigator{media, playlist, waiter, levels};
    PlaylistCommands commands{playlist, navigator, messages};
    Main_Module module{media, navigator, commands, settings};
    Fades fades{module, media, levels, waiter};
    int bar = 0;
    connect(&levels, &PlaybackLevels::VolumeChanged, [&](int value) { bar = value; });
    media.SetMediaPath(u"/music/a.mp3"_s);
    media.FinishLoad();
    module.SetFadeInTime(400);
    const quint32 start = clock.NowMs();
    fades.FadeIn();
    QCOMPARE(bar, -50);
    QCOMPARE(media.VolumeLevel(), -50);
    // Only a lower bound is checked, because a real event loop may wake late but the fade must not
    // end early.
    QVERIFY(Clock::Between(start, clock.NowMs()) >= 400);
}

QTEST_GUILESS_MAIN(tst_Fades)
#include "tst_Fades.moc"
