// Commands from outside the windows: answered at once, run one at a time from the event loop,
// never inside another command's wait, and steps in a row taken together.
#include "../support/ManualClock.h"
#include "../support/ManualWaiter.h"
#include "player/core/CommandQueue.h"
#include "player/core/TrackSteps.h"

#include <QTest>

namespace {

// Where pressing the buttons one after another ends: the reference for the steps taken together.
qint32 OneByOne(qint32 current, int count, const QString& presses) {
    for (const QChar press : presses) {
        current =
            press == u'n' ? TrackSteps::Next(current, count) : TrackSteps::Previous(current, count);
    }
    return current;
}

} // namespace

// The queue waits on a manual clock, while QTRY_COMPARE and QTRY_VERIFY run the event loop in
// which posted commands get their turn.
class tst_CommandQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsTogetherEndWhereOneByOneEnds_data();
    void stepsTogetherEndWhereOneByOneEnds();
    void runsLaterInOrder();
    void callsDuringACommandsWaitRunAfterIt();
    void burstOfStepsRunsOnce();
    void waitsOfTheWindowsComeFirst();
    void nothingRunsOnceTheProgramEnds();
};

void tst_CommandQueue::stepsTogetherEndWhereOneByOneEnds_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("presses");
    // The rows hold inputs only; the expected end is worked out by OneByOne.
    QTest::newRow("one next") << 0 << 3 << u"n"_qs;
    QTest::newRow("next around the end") << 2 << 3 << u"nn"_qs;
    QTest::newRow("previous before the first") << 0 << 3 << u"p"_qs;
    // Three steps forward and four back, a sum of -1.
    QTest::newRow("back and forth") << 1 << 4 << u"nnpnppp"_qs;
    QTest::newRow("next past the end") << 7 << 3 << u"n"_qs;
    QTest::newRow("previous past the end") << 7 << 3 << u"pp"_qs;
    // The steps sum to zero, but from a position outside the list that need not mean staying
    // there.
    QTest::newRow("past the end, next then previous") << 9 << 5 << u"np"_qs;
    QTest::newRow("one entry") << 0 << 1 << u"nnp"_qs;
    // Far more steps than entries: 20000 is 6666 rounds of 3 and 2 more.
    QTest::newRow("20000 next") << 0 << 3 << QString(20000, u'n');
    QTest::newRow("20001 previous") << 1 << 7 << QString(20001, u'p');
}

void tst_CommandQueue::stepsTogetherEndWhereOneByOneEnds() {
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(QString, presses);
    TrackSteps steps;
    for (const QChar press : presses) {
        steps.Add(press == u'n' ? 1 : -1);
    }
    // Counts the presses, not their sum: "nnpnppp" gives 7, although it moves by -1.
    QCOMPARE(steps.Count(), presses.size());
    QCOMPARE(steps.Target(current, count), OneByOne(current, count, presses));
}

void tst_CommandQueue::runsLaterInOrder() {
    ManualClock clock;
    ManualWaiter waiter(clock);
    CommandQueue queue(waiter);
    QStringList ran;
    queue.Post([&] { ran << u"a"_qs; });
    queue.Post([&] { ran << u"b"_qs; });
    // Post must only queue. Nothing may run before control is back in the event loop.
    QVERIFY(ran.isEmpty());
    QCOMPARE(queue.Pending(), 2);
    QTRY_COMPARE(ran, (QStringList{u"a"_qs, u"b"_qs}));
    QCOMPARE(queue.Pending(), 0);
}

void tst_CommandQueue::callsDuringACommandsWaitRunAfterIt() {
    ManualClock clock;
    ManualWaiter waiter(clock);
    CommandQueue queue(waiter);
    // Raised when a command begins and lowered when it ends, so it would pass 1 if a command
    // started inside another's wait.
    int depth = 0;
    int deepest = 0;
    int ran = 0;
    // Each command waits, as a load does; the calls keep coming during the waits.
    std::function<void()> command = [&] {
        deepest = std::max(deepest, ++depth);
        // The first 49 runs post two commands each, so with the one posted from outside 99 run in
        // all.
        if (++ran < 50) {
            queue.Post(command);
            queue.Post(command);
        }
        (void)waiter.Pause(20);
        --depth;
    };
    queue.Post(command);
    // Both conditions are needed: when the fiftieth command runs, 49 are still queued.
    QTRY_VERIFY(ran >= 50 && queue.Pending() == 0);
    QCOMPARE(deepest, 1);
}

void tst_CommandQueue::burstOfStepsRunsOnce() {
    ManualClock clock;
    ManualWaiter waiter(clock);
    CommandQueue queue(waiter);
    QList<qint64> batches;
    QStringList ran;
    const auto step = [&](const TrackSteps& steps) {
        // Keeps the size of each batch, which shows how many steps one call took together.
        batches << steps.Count();
        ran << u"step"_qs;
    };
    queue.Post([&] { ran << u"before"_qs; });
    for (int i = 0; i < 20000; ++i) {
        // Every fourth step goes back, so 15000 forward and 5000 back must join: a change of
        // direction does not split a batch.
        queue.PostStep(i % 4 == 3 ? -1 : 1, step);
    }
    queue.Post([&] { ran << u"between"_qs; });
    queue.PostStep(1, step);
    // The command before, the 20000 steps as one entry, the command between and the single step.
    QCOMPARE(queue.Pending(), 4);
    QTRY_COMPARE(ran.size(), 4);
    // A command between them keeps the steps on either side apart.
    QCOMPARE(ran, (QStringList{u"before"_qs, u"step"_qs, u"between"_qs, u"step"_qs}));
    QCOMPARE(batches, (QList<qint64>{20000, 1}));
}

void tst_CommandQueue::waitsOfTheWindowsComeFirst() {
    ManualClock clock;
    ManualWaiter waiter(clock);
    CommandQueue queue(waiter);
    bool ran = false;
    bool ranInside = false;
    // A fade of the window's own waits; a call that comes meanwhile runs once the fade is over.
    waiter.onPass = [&] {
        // Posts again on each pass until a command has run, so there is always something the queue
        // might wrongly start during the pause.
        if (!ran) {
            queue.Post([&] { ran = true; });
        }
        // Stays true once set, so a run seen on one pass is not lost on the next.
        ranInside = ranInside || ran;
    };
    (void)waiter.Pause(100);
    // Cleared so that no later pass posts further commands.
    waiter.onPass = nullptr;
    QVERIFY(!ranInside);
    // Catches a command that ran after the last pass, which ranInside would have missed.
    QVERIFY(!ran);
    QTRY_VERIFY(ran);
}

void tst_CommandQueue::nothingRunsOnceTheProgramEnds() {
    ManualClock clock;
    ManualWaiter waiter(clock);
    CommandQueue queue(waiter);
    int ran = 0;
    queue.Post([&] {
        ++ran;
        // Ends the program while the second command is still queued.
        waiter.End();
    });
    queue.Post([&] { ++ran; });
    // The count reaches 0 because the second command is dropped; it is not run, as the next check
    // shows.
    QTRY_COMPARE(queue.Pending(), 0);
    QCOMPARE(ran, 1);
}

QTEST_GUILESS_MAIN(tst_CommandQueue)
#include "tst_CommandQueue.moc"
