/*
 * Checks the playlist window's geometry as plain rectangles, with no window. PlaylistLoadLayout
 * builds the starting layout from the twips per pixel, and PlaylistResizeLayout then changes that
 * same layout in place for a new size.
 */
#include "player/playlist/PlaylistLayout.h"

#include <QTest>

class tst_PlaylistLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonRow_data();
    void buttonRow();
    void dockedBelowTheMainWindow();
    void resizeKeepsTheRowAtTheBottom();
};

void tst_PlaylistLayout::buttonRow_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<QList<int>>("lefts"); // VScroll, Add, Edit, Remove
    QTest::addColumn<int>("width");
    // Each step is 73 pixels of button and 8 of gap: 5, 86, 167, 248.
    QTest::newRow("15") << 15 << QList<int>{5, 86, 167, 248} << 73;
    // The buttons keep their designed twips and so grow; the gaps stay 8 pixels.
    QTest::newRow("12") << 12 << QList<int>{5, 104, 204, 303} << 92;
}

void tst_PlaylistLayout::buttonRow() {
    QFETCH(int, twips);
    QFETCH(QList<int>, lefts);
    QFETCH(int, width);
    const PlaylistLayout l = PlaylistLoadLayout(twips, twips);
    const QList<int> actual = {l.VScroll.left(), l.ADD_Button.left(), l.Edit_Button.left(),
                               l.Remove_Button.left()};
    QCOMPARE(actual, lefts);
    QCOMPARE(l.VScroll.width(), l.Remove_Button.width());
    QCOMPARE(l.ADD_Button.width(), width);
    // The width in pixels is the same for both twips values.
    QCOMPARE(PlaylistLoadSize(twips).width(), 352);
}

void tst_PlaylistLayout::dockedBelowTheMainWindow() {
    // The left edge is kept, and the top is 50 + 145 = 195.
    QCOMPARE(PlaylistDockPosition(QRect(100, 50, 346, 145)), QPoint(100, 195));
}

void tst_PlaylistLayout::resizeKeepsTheRowAtTheBottom() {
    PlaylistLayout l = PlaylistLoadLayout(15, 15);
    PlaylistResizeLayout(l, QSize(352, 160));
    // The button row keeps 25 pixels, so the list gets 160 - 25 = 135.
    QCOMPARE(l.List1, QRect(0, 0, 352, 135));
    QCOMPARE(l.ADD_Button.top(), 135);
    QCOMPARE(l.VScroll.top(), 135);
    QCOMPARE(l.Remove_Button.left(), 248);
}

QTEST_APPLESS_MAIN(tst_PlaylistLayout)
#include "tst_PlaylistLayout.moc"
