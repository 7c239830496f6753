// The circle of the about animation against its formula.
#include "scanner/window/AboutPath.h"

#include <QTest>

#include <cmath>

class tst_AboutPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formula_data();
    void formula();
    void knownPoints();
};

void tst_AboutPath::formula_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("clientW");
    QTest::addColumn<int>("clientH");
    QTest::newRow("wider room") << 200 << 125 << 360 << 220;
    QTest::newRow("taller room") << 200 << 125 << 260 << 300;
    QTest::newRow("square room") << 10 << 10 << 70 << 70;
    QTest::newRow("odd sizes") << 201 << 124 << 358 << 217;
    QTest::newRow("client smaller than the picture") << 200 << 125 << 100 << 100;
}

void tst_AboutPath::formula() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, clientW);
    QFETCH(int, clientH);

    const AboutPath path = ComputeAboutPath(w, h, clientW, clientH);
    // Integer divisions truncate toward zero, as C++'s do; so do the coordinates.
    const int cx = (clientW - w) / 2;
    const int cy = (clientH - h) / 2;
    const int r = (clientW - w) > (clientH - h) ? (clientH - h) / 3 : (clientW - w) / 3;
    for (int k = 0; k < 36; ++k) {
        const double a = 10 * k * 0.01745329277777778; // pi as 3.1415927, over 180
        const AboutPoint expected{int(std::trunc(cx + r * std::cos(a))),
                                  int(std::trunc(cy + r * std::sin(a)))};
        QCOMPARE(path[std::size_t(k)], expected);
    }
}

// Worked by hand for the about box's own sizes: right, bottom, left, top, and clockwise.
void tst_AboutPath::knownPoints() {
    const AboutPath path = ComputeAboutPath(200, 125, 360, 220); // centre (80, 47), radius 31
    QCOMPARE(path[0], (AboutPoint{111, 47}));
    QCOMPARE(path[9], (AboutPoint{79, 78})); // 79.9999992: truncated
    QCOMPARE(path[18], (AboutPoint{49, 46}));
    QCOMPARE(path[27], (AboutPoint{80, 16}));
    QVERIFY(path[1].y > path[0].y); // downward first: clockwise on the screen
}

QTEST_GUILESS_MAIN(tst_AboutPath)
#include "tst_AboutPath.moc"
