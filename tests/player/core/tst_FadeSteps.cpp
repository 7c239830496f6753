/*
 * Checks the timetable of a fade that moves a level by 50 between -4000 and 0, a full fade taking
 * 80 steps. Sequence lays out a whole fade, NextValue gives the move from wherever the level
 * stands, and DueMs gives the time of a numbered step. A sequence ends with a step that has a time
 * but no value, so it makes one move fewer than it has steps.
 */
#include "player/core/FadeSteps.h"

#include <QTest>

using FadeSteps::Direction;
using FadeSteps::Step;

Q_DECLARE_METATYPE(FadeSteps::Direction)

class tst_FadeSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fromTheUsualStart_data();
    void fromTheUsualStart();
    void dueTimes_data();
    void dueTimes();
    void barMovedDuringTheFade();
};

void tst_FadeSteps::fromTheUsualStart_data() {
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("fadeTime");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("endValue");
    QTest::addColumn<qint64>("endMs");

    // A fade-in always starts from the quietest level and stops one step short of full volume.
    QTest::newRow("in over 4000 ms") << Direction::In << -4000 << 4000 << 80 << -50 << 4000LL;
    // 79 moves of -50 reach -3950, and the step without a value closes the fade at 8000 ms.
    QTest::newRow("out over 8000 ms from full")
        << Direction::Out << 0 << 8000 << 80 << -3950 << 8000LL;
    // 39 moves lead from -2000 to -3950, and the closing step makes 40. The pace stays that of a
    // full fade, 100 ms a step, so it ends at 4000 ms.
    QTest::newRow("out from half way takes half the steps")
        << Direction::Out << -2000 << 8000 << 40 << -3950 << 4000LL;
    QTest::newRow("out at the bottom waits one step")
        << Direction::Out << -4000 << 8000 << 1 << -4000 << 100LL;
    // A move would lead to 20, above full volume, so only the closing step is left, due after 4000
    // / 80 = 50 ms.
    QTest::newRow("in near the top waits one step")
        << Direction::In << -30 << 4000 << 1 << -30 << 50LL;
    // The moves are the same as with a time; only their due times all become 0.
    QTest::newRow("no time: every step at once") << Direction::In << -4000 << 0 << 80 << -50 << 0LL;
    QTest::newRow("negative time: every step at once")
        << Direction::Out << 0 << -500 << 80 << -3950 << 0LL;
}

void tst_FadeSteps::fromTheUsualStart() {
    QFETCH(Direction, direction);
    QFETCH(int, start);
    QFETCH(int, fadeTime);
    QFETCH(int, steps);
    QFETCH(int, endValue);
    QFETCH(qint64, endMs);

    const std::vector<Step> sequence = FadeSteps::Sequence(direction, start, fadeTime);
    QCOMPARE(int(sequence.size()), steps);
    // The size was compared first, and each row expects at least one step, so back() has an
    // element to return.
    QVERIFY(!sequence.back().value.has_value());
    QCOMPARE(sequence.back().dueMs, endMs);

    int value = start;
    const int stride = direction == Direction::In ? 50 : -50;
    // Leaves out the closing step. Adding 1 to i, rather than taking 1 from the unsigned size,
    // cannot wrap around.
    for (std::size_t i = 0; i + 1 < sequence.size(); ++i) {
        value += stride;
        QCOMPARE(sequence[i].value, std::optional<int>(value));
        // Equal times are allowed, as a fade without time needs them.
        QVERIFY(i == 0 || sequence[i].dueMs >= sequence[i - 1].dueMs);
    }
    QCOMPARE(value, endValue);
}

void tst_FadeSteps::dueTimes_data() {
    QTest::addColumn<int>("fadeTime");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("due");

    QTest::newRow("4000 ms: 50 ms a step") << 4000 << 1 << 50LL;
    QTest::newRow("4000 ms: step 79") << 4000 << 79 << 3950LL;
    // 12.5 ms a step: a half millisecond is waited out to the next whole one, and the
    // halves do not add up.
    QTest::newRow("1000 ms: step 1") << 1000 << 1 << 13LL;
    QTest::newRow("1000 ms: step 2") << 1000 << 2 << 25LL;
    // 3 x 12.5 is 37.5, waited out to 38. Adding up rounded steps of 13 would give 39.
    QTest::newRow("1000 ms: step 3") << 1000 << 3 << 38LL;
    QTest::newRow("1000 ms: step 80") << 1000 << 80 << 1000LL;
    // Half a millisecond a step, so the first is due at 1 and not at 0.
    QTest::newRow("shorter than the steps") << 40 << 1 << 1LL;
    // 80 times this number does not fit in 32 bits, so the product needs a wider type.
    QTest::newRow("largest time") << 2147483647 << 80 << 2147483647LL;
}

void tst_FadeSteps::dueTimes() {
    QFETCH(int, fadeTime);
    QFETCH(int, step);
    QFETCH(qint64, due);
    QCOMPARE(FadeSteps::DueMs(step, fadeTime), due);
}

void tst_FadeSteps::barMovedDuringTheFade() {
    // The user may drag the bar while a fade runs: the next step goes on from where it stands.
    QCOMPARE(FadeSteps::NextValue(Direction::Out, -1234), std::optional<int>(-1284));
    // The move would land exactly on -4000, and the bottom itself is not taken; from -3949 the
    // move to -3999 still is.
    QCOMPARE(FadeSteps::NextValue(Direction::Out, -3950), std::nullopt);
    QCOMPARE(FadeSteps::NextValue(Direction::Out, -3949), std::optional<int>(-3999));
    QCOMPARE(FadeSteps::NextValue(Direction::In, -51), std::optional<int>(-1));
    // The same rule at the top: a move to 0 is refused, one to -1 is made.
    QCOMPARE(FadeSteps::NextValue(Direction::In, -50), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_FadeSteps)
#include "tst_FadeSteps.moc"
