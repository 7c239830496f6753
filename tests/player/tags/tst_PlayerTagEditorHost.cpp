// The tag editor's player over the controller's units, with a waiter the test drives.
#include "../support/ControllerFixture.h"
#include "player/tags/PlayerTagEditorHost.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_PlayerTagEditorHost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seesThePlaylistAndStepsTheTracks();
    void waitsEndWhenTheProgramEnds();
};

namespace {

// Puts the host on the fixture's own navigator, media, playlist and waiter, so a test can act
// through the host and check the result on those objects. The page is handed over as a callback
// that reads the member.
struct Hosted : Player {
    common::CodePage page{common::CodePage::Id::Koi8R};
    PlayerTagEditorHost host{navigator, media, playlist, waiter, [this] { return page; }};
};

} // namespace

void tst_PlayerTagEditorHost::seesThePlaylistAndStepsTheTracks() {
    Hosted h;
    h.playlist.SetSelected(1, true);
    QCOMPARE(h.host.EntryCount(), 3);
    QCOMPARE(h.host.Entry(2), u"/m/c.mp3"_s);
    QVERIFY(h.host.IsSelected(1));
    QVERIFY(!h.host.IsSelected(0));

    h.host.SetMediaPath(u"/m/b.mp3"_s);
    QCOMPARE(h.host.MediaPath(), u"/m/b.mp3"_s);
    h.host.SetCurrentTrack(1);
    QCOMPARE(h.navigator.CurrentTrack(), 1);
    // From track 1 of three entries this moves to track 2 and also starts that entry, /m/c.mp3.
    h.host.NextTrack();
    QCOMPARE(h.host.CurrentTrack(), 2);
    QCOMPARE(h.Playing(), u"/m/c.mp3"_s);
    // The save's caption is announced as every other one is.
    h.host.SetPlayer1Caption(u"TUNE"_s);
    QCOMPARE(h.LastCaption(), u"TUNE"_s);
    QVERIFY(h.host.CodePage() == common::CodePage(common::CodePage::Id::Koi8R));
}

void tst_PlayerTagEditorHost::waitsEndWhenTheProgramEnds() {
    Hosted h;
    const quint32 start = h.clock.NowMs();
    QVERIFY(h.host.Pause(1000));
    QCOMPARE(Clock::Between(start, h.clock.NowMs()), 1000);
    int checks = 0;
    // The condition is false twice and true on the third check, so the wait has to ask repeatedly.
    QVERIFY(h.host.WaitUntil([&checks] { return ++checks > 2; }));

    h.waiter.End();
    // The condition can never hold, so only the ended waiter gets this call to return, with false.
    QVERIFY(!h.host.WaitUntil([] { return false; }));
    const quint32 before = h.clock.NowMs();
    QVERIFY(!h.host.Pause(1000));
    // A pause after the end fails at once: the clock has not moved.
    QCOMPARE(h.clock.NowMs(), before);
}

QTEST_GUILESS_MAIN(tst_PlayerTagEditorHost)
#include "tst_PlayerTagEditorHost.moc"
