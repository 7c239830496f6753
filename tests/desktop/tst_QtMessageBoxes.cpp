/*
 * Opens a real question box, presses one key in it and compares the answer. The asking call
 * returns only once the box is answered, so the key has to come from a timer that fires in the
 * box's own event loop. The handler and the test share the pressed flag.
 */
#include "common/desktop/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// What Enter and Escape answer in the real boxes: a question whose Yes cannot be undone must
// not be answered by a stray key.
class tst_QtMessageBoxes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysAnswer_data();
    void keysAnswer();
};

void tst_QtMessageBoxes::keysAnswer_data() {
    QTest::addColumn<bool>("defaultNo");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter takes Yes") << false << int(Qt::Key_Return) << true;
    QTest::newRow("Enter takes No where No is the default") << true << int(Qt::Key_Return) << false;
    QTest::newRow("Escape takes No where No is the default")
        << true << int(Qt::Key_Escape) << false;
}

void tst_QtMessageBoxes::keysAnswer() {
    QFETCH(bool, defaultNo);
    QFETCH(int, key);
    QFETCH(bool, yes);
    QtMessageBoxes boxes;
    bool pressed = false;
    QTimer press;
    // The timer repeats, so a tick that comes before the box is up is simply followed by another.
    press.setInterval(10);
    connect(&press, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // One key only: a later tick must not press again while the box is closing.
        if (box != nullptr && !pressed) {
            pressed = true;
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        }
    });
    // Has to come before the question, since nothing after that call runs until the box is gone.
    press.start();
    const bool answer =
        defaultNo ? boxes.AskYesNoDefaultNo(MessageBoxes::Icon::Question, u"Title"_s, u"Sure?"_s)
                  : boxes.AskYesNo(MessageBoxes::Icon::Question, u"Title"_s, u"Sure?"_s);
    // Without this an answer given with no key pressed could pass for the expected one.
    QVERIFY(pressed);
    QCOMPARE(answer, yes);
}

QTEST_MAIN(tst_QtMessageBoxes)
#include "tst_QtMessageBoxes.moc"
