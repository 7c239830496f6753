/*
 * Checks where the main window's controls are placed, first as exact fractions of a pixel at 15
 * and at 12 twips per pixel, then as the whole pixels drawn on the screen. The layout is computed
 * in twips; the tests divide it by the scale or pass it through TwipsToPixels. Rows name their
 * control by text, which Control() turns into a rectangle.
 */
#include "player/core/MainLayout.h"
#include "player/core/PixelTwips.h"

#include <QTest>

class tst_MainLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsInPixels_data();
    void controlsInPixels();
    void wholePixelsOnScreen_data();
    void wholePixelsOnScreen();
};

namespace {

// A name that is not in the table gives an empty rectangle at the origin, so a misspelt row fails
// instead of passing unnoticed. The client area is only a size and is given the origin as its
// corner to fit the same comparison.
QRectF Control(const MainLayout& l, const QString& name) {
    const QHash<QString, QRectF> all = {
        {QStringLiteral("Player1"), l.Player1},
        {QStringLiteral("AMov1"), l.AMov1},
        {QStringLiteral("Back1"), l.Back1},
        {QStringLiteral("For1"), l.For1},
        {QStringLiteral("F_IN"), l.F_IN},
        {QStringLiteral("F_Out"), l.F_Out},
        {QStringLiteral("VolumeF"), l.VolumeF},
        {QStringLiteral("VolumeH"), l.VolumeH},
        {QStringLiteral("PlayrateF"), l.PlayrateF},
        {QStringLiteral("PlayrateH"), l.PlayrateH},
        {QStringLiteral("client"), QRectF(QPointF(0, 0), l.client)}};
    return all.value(name);
}

} // namespace

void tst_MainLayout::controlsInPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRectF>("pixels");
    // At 15 twips per pixel, the positions the window was drawn with.
    const QList<std::pair<const char*, QRectF>> at15 = {
        {"client", {0, 0, 344, 105}},
        {"Player1", {8, 0, 329, 1480 / 15.0}},
        {"AMov1", {45, 23, 192, 73}},
        {"Back1", {8, 73, 20, 19}},
        {"For1", {28, 73, 20, 19}},
        {"F_IN", {18, 26, 20, 17}},
        {"F_Out", {18, 51, 20, 17}},
        {"VolumeF", {237, 18, 85, 500 / 15.0}},
        {"VolumeH", {6, 14, 73, 200 / 15.0}},
        {"PlayrateF", {237, 18 + 500 / 15.0 + 4, 85, 500 / 15.0}},
        {"PlayrateH", {6, 14, 73, 200 / 15.0}},
    };
    for (const auto& [name, rect] : at15) {
        QTest::addRow("15 %s", name) << 15 << QString::fromLatin1(name) << rect;
    }
    // At 12 the computed controls keep their pixels; the window, Player1, the frames'
    // heights, the fade buttons' heights and the bars grow by a quarter.
    const QList<std::pair<const char*, QRectF>> at12 = {
        {"client", {0, 0, 430, 131.25}},
        {"Player1", {10, 0, 411.25, 1480 / 12.0}},
        {"AMov1", {45, 23, 192, 73}},
        {"Back1", {8, 73, 20, 19}},
        {"For1", {28, 73, 20, 19}},
        {"F_IN", {18, 26, 20, 21.25}},
        {"F_Out", {18, 26 + 21.25 + 8, 20, 21.25}},
        {"VolumeF", {237, 18, 85, 500 / 12.0}},
        {"VolumeH", {-3.125, 14, 91.25, 200 / 12.0}},
        {"PlayrateF", {237, 18 + 500 / 12.0 + 4, 85, 500 / 12.0}},
        {"PlayrateH", {-3.125, 14, 91.25, 200 / 12.0}},
    };
    // A size fixed in twips grows as the scale shrinks: the window's 344 * 15 = 5160 twips are 430
    // pixels at 12. The bars stay centred in frames 85 pixels wide, and at 12 they are 1095 / 12 =
    // 91.25 wide, which puts their left edge at (85 - 91.25) / 2 = -3.125.
    for (const auto& [name, rect] : at12) {
        QTest::addRow("12 %s", name) << 12 << QString::fromLatin1(name) << rect;
    }
}

void tst_MainLayout::controlsInPixels() {
    QFETCH(int, twips);
    QFETCH(QString, control);
    QFETCH(QRectF, pixels);
    const QRectF t = Control(ComputeMainLayout(twips, twips), control);
    const QRectF actual(t.x() / twips, t.y() / twips, t.width() / twips, t.height() / twips);
    // Values such as 1480 / 15 have no exact binary form, so the comparison allows for the
    // rounding of the divisions.
    constexpr double kTolerance = 1e-9;
    QVERIFY2(std::abs(actual.x() - pixels.x()) < kTolerance &&
                 std::abs(actual.y() - pixels.y()) < kTolerance &&
                 std::abs(actual.width() - pixels.width()) < kTolerance &&
                 std::abs(actual.height() - pixels.height()) < kTolerance,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
}

// Both frames are 500 twips high, yet they differ by a pixel. VolumeF runs from 18 to 51.33,
// rounded to 51, and is 33 high. PlayrateF runs from 55.33 to 88.67, rounded to 55 and 89, and is
// 34 high.
void tst_MainLayout::wholePixelsOnScreen_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("VolumeF") << QStringLiteral("VolumeF") << QRect(237, 18, 85, 33);
    QTest::newRow("PlayrateF") << QStringLiteral("PlayrateF") << QRect(237, 55, 85, 34);
    QTest::newRow("VolumeH") << QStringLiteral("VolumeH") << QRect(6, 14, 73, 13);
    QTest::newRow("Player1") << QStringLiteral("Player1") << QRect(8, 0, 329, 99);
}

void tst_MainLayout::wholePixelsOnScreen() {
    // Edges are rounded, so frames that touch in twips touch on the screen.
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    QCOMPARE(TwipsToPixels(Control(ComputeMainLayout(15, 15), control), 15, 15), pixels);
}

QTEST_APPLESS_MAIN(tst_MainLayout)
#include "tst_MainLayout.moc"
