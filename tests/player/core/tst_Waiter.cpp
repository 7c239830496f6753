#include "../support/ManualClock.h"
#include "../support/ManualWaiter.h"
#include "common/desktop/EventLoopWaiter.h"
#include "common/desktop/SteadyClock.h"

#include <QTest>
#include <QTimer>

#include <limits>

// The clock's arithmetic, and the real waiter on the real event loop.
class tst_Waiter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void differencesSurviveTheWrap_data();
    void differencesSurviveTheWrap();
    void endsWhenAnEventMakesTheConditionHold();
    void endsAtTheDueTimeWithoutPolling();
    void pauseLetsEventsRun();
    void manualWaitJumpsToTheDueTime();
    void theEndReachesEveryWait();
};

void tst_Waiter::differencesSurviveTheWrap_data() {
    QTest::addColumn<quint32>("earlier");
    QTest::addColumn<quint32>("later");
    QTest::addColumn<qint32>("between");
    constexpr quint32 Top = std::numeric_limits<quint32>::max();
    QTest::newRow("plain") << 1000u << 1500u << 500;
    QTest::newRow("backwards") << 1500u << 1000u << -500;
    QTest::newRow("across the wrap") << Top - 99 << 400u << 500;
    QTest::newRow("backwards across the wrap") << 400u << Top - 99 << -500;
    QTest::newRow("same instant") << Top << Top << 0;
}

void tst_Waiter::differencesSurviveTheWrap() {
    QFETCH(quint32, earlier);
    QFETCH(quint32, later);
    QFETCH(qint32, between);
    QCOMPARE(Clock::Between(earlier, later), between);
    QCOMPARE(Clock::Reached(later, earlier), between >= 0);
}

void tst_Waiter::endsWhenAnEventMakesTheConditionHold() {
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    bool loaded = false;
    QTimer::singleShot(20, this, [&loaded] { loaded = true; });
    QVERIFY(waiter.WaitUntil([&loaded] { return loaded; }, clock.NowMs() + 60000));
    QVERIFY(loaded);

    loaded = false;
    QTimer::singleShot(0, this, [&loaded] { loaded = true; });
    waiter.WaitFor([&loaded] { return loaded; });
    QVERIFY(loaded);
}

void tst_Waiter::endsAtTheDueTimeWithoutPolling() {
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    int reads = 0;
    const quint32 due = clock.NowMs() + 100;
    QVERIFY(!waiter.WaitUntil(
        [&reads] {
            ++reads;
            return false;
        },
        due));
    QVERIFY(Clock::Reached(clock.NowMs(), due));
    // Nothing happened in between: the condition is read when the wait begins and when the due
    // time's own timer wakes it, not in a loop.
    QVERIFY2(reads <= 4, qPrintable(QString::number(reads)));
}

void tst_Waiter::pauseLetsEventsRun() {
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(5);
    const quint32 start = clock.NowMs();
    waiter.Pause(60);
    QVERIFY(Clock::Between(start, clock.NowMs()) >= 60);
    QVERIFY(ticks >= 1);
}

void tst_Waiter::manualWaitJumpsToTheDueTime() {
    ManualClock clock(std::numeric_limits<quint32>::max() - 10);
    ManualWaiter waiter(clock);
    // Eighty timed steps of 100 ms each take no real time at all.
    const quint32 start = clock.NowMs();
    for (int step = 0; step < 80; ++step) {
        waiter.Pause(100);
    }
    QCOMPARE(Clock::Between(start, clock.NowMs()), 8000);
    int passes = 0;
    waiter.onPass = [&passes] { ++passes; };
    QVERIFY(waiter.WaitUntil([&passes] { return passes == 3; }, clock.NowMs() + 100000));
}

void tst_Waiter::theEndReachesEveryWait() {
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    QVERIFY(!waiter.Ended());
    // The end arrives as an event inside a wait that nothing else would end for a minute.
    QTimer::singleShot(20, this, [&waiter] { waiter.End(); });
    const quint32 start = clock.NowMs();
    QVERIFY(!waiter.WaitUntil([] { return false; }, start + 60000));
    QVERIFY(waiter.Ended());
    QVERIFY(Clock::Between(start, clock.NowMs()) < 30000);

    // Every later wait returns at once, even one whose condition already holds.
    int reads = 0;
    const auto never = [&reads] {
        ++reads;
        return false;
    };
    QVERIFY(!waiter.WaitFor(never));
    QVERIFY(!waiter.WaitUntil([] { return true; }, clock.NowMs() + 60000));
    QVERIFY(!waiter.Pause(60000));
    QCOMPARE(reads, 0);
    QVERIFY(Clock::Between(start, clock.NowMs()) < 30000);
}

QTEST_GUILESS_MAIN(tst_Waiter)
#include "tst_Waiter.moc"
