// Drops from a file manager onto the player's windows and its list.
#include "player/window/DropTarget.h"

#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drags `mime` to `at` and drops it there; true when the drag was accepted.
bool DragAndDrop(QWidget& target, const QPoint& at, const QMimeData& mime) {
    // Both events keep only the pointer to `mime`, so the caller's object has to outlive this
    // call. Events are sent, not posted, so the target has handled each one by the time sendEvent
    // returns.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // A target that refuses the enter gets no drop, as on a real desktop, so false can come from
    // either step.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// The caller owns the result; the tests put it in a unique_ptr.
QMimeData* Files(const QList<QUrl>& urls) {
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

} // namespace

class tst_DropTarget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insertRow_data();
    void insertRow();
    void dropOnTheListGoesInWhereItFell();
    void dropOnTheWindowGoesToTheEnd();
    void onlyUriListsAreTaken();
};

void tst_DropTarget::insertRow_data() {
    QTest::addColumn<int>("rowUnder");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");
    // Rows of 16 pixels; row 2 spans 32..47.
    QTest::newRow("upper half") << 2 << 35 << 2;
    // Row 2 starts at 32 and its middle is 32 + 8 = 40. From there down the drop counts as after
    // the row, hence 3; at 35 it still goes before it, hence 2.
    QTest::newRow("exactly the middle") << 2 << 40 << 3;
    QTest::newRow("lower half") << 2 << 47 << 3;
    // Row -1 means no row is under the pointer. The answer is then the row count passed in the
    // test, 9, whatever the row's top and height say.
    QTest::newRow("below the rows") << -1 << 500 << 9;
}

void tst_DropTarget::insertRow() {
    QFETCH(int, rowUnder);
    QFETCH(int, y);
    QTEST(DropTarget::InsertRow(rowUnder, rowUnder * 16, 16, y, 9), "expected");
}

void tst_DropTarget::dropOnTheListGoesInWhereItFell() {
    QStringListModel model({u"a"_s, u"b"_s, u"c"_s});
    QListView list;
    list.setModel(&model);
    list.resize(200, 200);
    list.show();
    // The rows have to be laid out before visualRect can tell where the second one is.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    DropTarget* target = DropTarget::OnList(list);
    QSignalSpy dropped(target, &DropTarget::Dropped);

    const QRect second = list.visualRect(model.index(1));
    const std::unique_ptr<QMimeData> mime(Files({QUrl::fromLocalFile(u"/m/x.mp3"_s)}));
    // Drags over an item view arrive at its viewport, and visualRect uses the viewport's
    // coordinates. The three points are the upper edge of row 1 (before it, 1), its lowest pixel
    // line (after it, 2) and the empty space under the rows (the end, 3).
    QVERIFY(DragAndDrop(*list.viewport(), second.topLeft() + QPoint(2, 1), *mime));
    QVERIFY(DragAndDrop(*list.viewport(), second.bottomLeft() + QPoint(2, 0), *mime));
    QVERIFY(DragAndDrop(*list.viewport(), QPoint(5, 190), *mime));
    // The entries go in once the drop has ended.
    QCOMPARE(dropped.count(), 0);
    // Nothing here puts entries into the model, so all three drops are measured against the same
    // three rows.
    QTRY_COMPARE(dropped.count(), 3);
    QCOMPARE(dropped[0].at(1).toInt(), 1);
    QCOMPARE(dropped[1].at(1).toInt(), 2);
    QCOMPARE(dropped[2].at(1).toInt(), 3);
    QCOMPARE(dropped[0].at(0).value<QList<QUrl>>(),
             QList<QUrl>{QUrl::fromLocalFile(u"/m/x.mp3"_s)});
}

void tst_DropTarget::dropOnTheWindowGoesToTheEnd() {
    QWidget window;
    window.resize(100, 100);
    DropTarget* target = DropTarget::OnWindow(window);
    QSignalSpy dropped(target, &DropTarget::Dropped);
    const std::unique_ptr<QMimeData> mime(
        Files({QUrl::fromLocalFile(u"/m/dir"_s), QUrl(u"https://example.org/a.mp3"_s)}));
    QVERIFY(DragAndDrop(window, QPoint(50, 50), *mime));
    QTRY_COMPARE(dropped.count(), 1);
    // A window has no rows to point at; -1 tells the receiver to append.
    QCOMPARE(dropped[0].at(1).toInt(), -1);
    // Remote URLs reach the receiver, which tells the user it cannot play them.
    QCOMPARE(dropped[0].at(0).value<QList<QUrl>>().size(), 2);
}

void tst_DropTarget::onlyUriListsAreTaken() {
    QWidget window;
    DropTarget* target = DropTarget::OnWindow(window);
    QSignalSpy dropped(target, &DropTarget::Dropped);
    // The text looks like a path, but setText adds no URL list, and that is what decides.
    QMimeData text;
    text.setText(u"/m/a.mp3"_s);
    QVERIFY(!DragAndDrop(window, QPoint(1, 1), text));
    // Dropped is emitted late, so a zero count proves something only after pending events have
    // run.
    QCoreApplication::processEvents();
    QCOMPARE(dropped.count(), 0);
}

// Widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(tst_DropTarget)
#include "tst_DropTarget.moc"
