// The circle of the about animation at points worked by hand.
#include "scanner/window/AboutPath.h"

#include <QTest>

Q_DECLARE_METATYPE(AboutPoint)

class tst_AboutPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formula_data();
    void formula();
    void knownPoints();
};

// Each point worked by hand: the centre is half the room left over (truncated toward zero),
// the radius a third of the smaller room, the angle 10 degrees a step with pi as 3.1415927, and
// the coordinates truncated toward zero.
void tst_AboutPath::formula_data() {
    QTest::addColumn<QList<int>>("sizes"); // picture w, h, client w, h
    QTest::addColumn<int>("k");
    QTest::addColumn<AboutPoint>("expected");
    // Room 60 x 175: centre (30, 87), radius 60 / 3 = 20.
    QTest::newRow("taller room, 0 degrees") << QList{200, 125, 260, 300} << 0 << AboutPoint{50, 87};
    // cos 30 = 0.866: 30 + 17.32; sin 30 = 0.5: 87 + 10.
    QTest::newRow("taller room, 30 degrees")
        << QList{200, 125, 260, 300} << 3 << AboutPoint{47, 97};
    // pi taken a little large makes cos 60 just under 0.5: 30 + 9.9999997 truncates to 39.
    QTest::newRow("taller room, 60 degrees")
        << QList{200, 125, 260, 300} << 6 << AboutPoint{39, 104};
    // Room 157 x 93: centre (78, 46), radius 31; at 180 degrees sin is just below 0.
    QTest::newRow("odd sizes, 0 degrees") << QList{201, 124, 358, 217} << 0 << AboutPoint{109, 46};
    QTest::newRow("odd sizes, 180 degrees")
        << QList{201, 124, 358, 217} << 18 << AboutPoint{47, 45};
    // Room 60 x 60: centre (30, 30), radius 20; at 270 degrees 30 - 19.99999 truncates to 10.
    QTest::newRow("square room, 270 degrees") << QList{10, 10, 70, 70} << 27 << AboutPoint{30, 10};
    // Room -100 x -25: centre (-50, -12), radius -100 / 3 = -33, so the circle runs the other
    // way; -12 - 32.999999 truncates toward zero to -44.
    QTest::newRow("client smaller, 0 degrees")
        << QList{200, 125, 100, 100} << 0 << AboutPoint{-83, -12};
    QTest::newRow("client smaller, 90 degrees")
        << QList{200, 125, 100, 100} << 9 << AboutPoint{-49, -44};
}

void tst_AboutPath::formula() {
    QFETCH(QList<int>, sizes);
    QFETCH(int, k);
    QFETCH(AboutPoint, expected);
    const AboutPath path = ComputeAboutPath(sizes[0], sizes[1], sizes[2], sizes[3]);
    QCOMPARE(path[std::size_t(k)], expected);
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
