/*
 * Opens the rename preview as a real modal dialog and checks both what it shows and what it
 * answers. Confirm blocks until the dialog closes, so each test first queues a reader on a zero
 * timer. The reader runs inside the dialog's event loop, copies the texts into a Reading and
 * clicks a button; only then does Confirm return and the test compare.
 */
#include "renamer/window/QtRenamePreview.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the preview once it is open, after reading it.
struct Reading {
    QString title;
    QString counts;
    QStringList renames;
    QStringList leftAlone;
    bool renameEnabled = false;
};

// A list that is not found gives no lines, just as an empty one does.
QStringList Lines(const QDialog& dialog, const char* name) {
    QStringList lines;
    if (const auto* list = dialog.findChild<QListWidget*>(QString::fromLatin1(name))) {
        for (int i = 0; i < list->count(); ++i) {
            lines.append(list->item(i)->text());
        }
    }
    return lines;
}

void AnswerWhenOpen(Reading& reading, const QString& button) {
    // The reading is captured by reference and must outlive Confirm. The button's text is copied,
    // since the caller's temporary is gone before the timer fires.
    QTimer::singleShot(0, [&reading, button] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        reading.title = dialog->windowTitle();
        reading.counts = dialog->findChild<QLabel*>(QStringLiteral("Counts"))->text();
        reading.renames = Lines(*dialog, "Renames");
        reading.leftAlone = Lines(*dialog, "LeftAlone");
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            // The match is exact: a text with a mnemonic, such as "&Rename", would not be found.
            if (b->text() == QStringLiteral("Rename")) {
                reading.renameEnabled = b->isEnabled();
            }
            if (b->text() == button) {
                // The loop may go on after the click, because Confirm is still waiting below this
                // lambda and cannot return before it ends.
                b->click();
            }
        }
    });
}

} // namespace

class tst_QtRenamePreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsThePlanAndAnswers_data();
    void showsThePlanAndAnswers();
    void nothingToRenameOnlyCancels();
};

void tst_QtRenamePreview::showsThePlanAndAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Rename") << u"Rename"_qs << true;
    QTest::newRow("Cancel") << u"Cancel"_qs << false;
}

void tst_QtRenamePreview::showsThePlanAndAnswers() {
    QFETCH(QString, button);
    QFETCH(bool, confirmed);
    QtRenamePreview preview;
    Reading reading;
    AnswerWhenOpen(reading, button);

    const bool answer = preview.Confirm({.directory = u"/music/Kino"_qs,
                                         .counts = u"1 file to rename, 1 left alone"_qs,
                                         .renames = {u"a.mp3 → Abc - One.mp3"_qs},
                                         .leftAlone = {u"b.mp3: no tag"_qs}});

    QCOMPARE(answer, confirmed);
    QVERIFY2(reading.title.contains(u"/music/Kino"_qs), qPrintable(reading.title));
    QCOMPARE(reading.counts, u"1 file to rename, 1 left alone"_qs);
    QCOMPARE(reading.renames, QStringList{u"a.mp3 → Abc - One.mp3"_qs});
    QCOMPARE(reading.leftAlone, QStringList{u"b.mp3: no tag"_qs});
    QVERIFY(reading.renameEnabled);
}

void tst_QtRenamePreview::nothingToRenameOnlyCancels() {
    QtRenamePreview preview;
    Reading reading;
    // It has to be Cancel: click() does nothing on a disabled button, so asking for Rename would
    // leave the dialog open.
    AnswerWhenOpen(reading, u"Cancel"_qs);

    QVERIFY(!preview.Confirm({.directory = u"/music"_qs,
                              .counts = u"0 files to rename, 1 left alone"_qs,
                              .renames = {},
                              .leftAlone = {u"b.mp3: no tag"_qs}}));
    QVERIFY(!reading.renameEnabled);
}

// Widgets need the QApplication this macro creates; the guiless variant would not do.
QTEST_MAIN(tst_QtRenamePreview)
#include "tst_QtRenamePreview.moc"
