/*
 * Checks the rectangles ExplodeFrames returns for growing a window outline from its middle and for
 * shrinking it back. One hand-written table holds the opening order; the closing test reads the
 * same table backwards, so a change to it moves both tests.
 */
#include "player/extras/ExplodeFrames.h"

#include <QTest>

class tst_ExplodeFrames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingFrames();
    void closingIsTheReverse_data();
    void closingIsTheReverse();
    void frameCount_data();
    void frameCount();
};

namespace {

// QRect is built from a width and a height, so right and bottom here lie one past the last pixel:
// Corners(14, 4, 330, 101) is 316 x 97.
QRect Corners(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

// A window of 344 x 105 pixels opened in 25 steps, first frame first.
const std::vector<QRect> kOpening344x105 = {
    Corners(165, 50, 179, 55), Corners(151, 46, 193, 59), Corners(138, 42, 206, 63),
    Corners(124, 38, 220, 67), Corners(110, 34, 234, 71), Corners(96, 29, 248, 76),
    Corners(83, 25, 261, 80),  Corners(69, 21, 275, 84),  Corners(55, 17, 289, 88),
    Corners(41, 13, 303, 92),  Corners(28, 8, 316, 97),   Corners(14, 4, 330, 101),
};

} // namespace

// Left edges fit k * 344 / 25 rounded, k falling from 12 to 1: 165.12 gives 165, 13.76 gives 14.
void tst_ExplodeFrames::openingFrames() {
    QCOMPARE(ExplodeFrames(344, 105, 25, 1), kOpening344x105);
}

void tst_ExplodeFrames::closingIsTheReverse_data() {
    QTest::addColumn<int>("direction");
    QTest::newRow("0") << 0;
    QTest::newRow("any other value closes") << 7;
    QTest::newRow("negative") << -1;
}

void tst_ExplodeFrames::closingIsTheReverse() {
    QFETCH(int, direction);
    std::vector<QRect> closing(kOpening344x105.rbegin(), kOpening344x105.rend());
    QCOMPARE(ExplodeFrames(344, 105, 25, direction), closing);
}

void tst_ExplodeFrames::frameCount_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("frames");
    QTest::newRow("25 gives 12, not 13") << 25 << 12;
    QTest::newRow("27 gives 14") << 27 << 14;
    QTest::newRow("2 gives 1") << 2 << 1;
    QTest::newRow("1 gives 0") << 1 << 0;
    QTest::newRow("none") << 0 << 0;
}

void tst_ExplodeFrames::frameCount() {
    QFETCH(int, steps);
    QFETCH(int, frames);
    QCOMPARE(static_cast<int>(ExplodeFrames(344, 105, steps, 1).size()), frames);
}

QTEST_APPLESS_MAIN(tst_ExplodeFrames)
#include "tst_ExplodeFrames.moc"
