/*
 * Drives a shown ID_Form through its child widgets and simulated keys, and checks its captions,
 * its layout, its length limits and which handler each action reaches. Every test starts from a
 * new form made by init(), whose two handlers only count calls in m_finished and m_saved, so a
 * test acts on the form and then reads the counters. Widgets are looked up by object name, so
 * renaming one in the form breaks the lookup here.
 */
#include "player/tags/window/ID_Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_ID_Form : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controls();
    void boxesTakeTheirLengths_data();
    void boxesTakeTheirLengths();
    void enterSaves();
    void escape_data();
    void escape();
    void closeBoxFinishesButLeavesTheWindow();
    void fieldsRoundTrip();

private:
    std::unique_ptr<ID_Form> m_form;
    int m_finished = 0;
    int m_saved = 0;
};

void tst_ID_Form::init() {
    m_form = std::make_unique<ID_Form>();
    m_finished = 0;
    m_saved = 0;
    // The first handler reports that the user is done with the window, the second that a save was
    // asked for.
    m_form->SetHandlers([this] { ++m_finished; }, [this] { ++m_saved; });
    m_form->Show();
    // Focus, key presses and widget positions are only dependable once the window is on screen. If
    // this check fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_ID_Form::cleanup() {
    m_form.reset();
}

void tst_ID_Form::controls() {
    QCOMPARE(m_form->windowTitle(), u"ID TAG:"_s);
    QVERIFY(m_form->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_form->isModal());
    QStringList labels;
    for (const QLabel* label : m_form->findChildren<QLabel*>()) {
        // This label is not the caption of a box, so it would upset both the list and the
        // alignment check.
        if (label->objectName() == u"CodePageLabel"_s) {
            continue;
        }
        labels << label->text();
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
    }
    QCOMPARE(labels,
             (QStringList{u"Title:"_s, u"Artist:"_s, u"Album:"_s, u"Year:"_s, u"Comment:"_s}));
    // Beside the buttons, the page the fields are in.
    m_form->SetCodePage(common::CodePage(common::CodePage::Id::Cp949, true));
    QCOMPARE(m_form->findChild<QLabel*>(u"CodePageLabel"_s)->text(), u"Tags: UTF-8, else CP949"_s);
    QStringList boxes;
    int lastY = -1;
    for (const char* name : {"Title", "Artist", "Album", "Year", "Comment"}) {
        const auto* box = m_form->findChild<QLineEdit*>(QLatin1StringView(name));
        QVERIFY(box != nullptr);
        // Starting from -1, each box must lie strictly below the one before it, which fixes the
        // order from top to bottom.
        QVERIFY(box->y() > lastY);
        lastY = box->y();
    }
    const auto* ok = m_form->findChild<QPushButton*>(u"Command2"_s);
    const auto* save = m_form->findChild<QPushButton*>(u"Command1"_s);
    QCOMPARE(ok->text(), u"OK"_s);
    QCOMPARE(save->text(), u"Save ID3"_s);
    QVERIFY(save->isDefault());
    QVERIFY(save->y() > ok->y());
    m_form->SetCaption(u"/music/a.mp3"_s);
    QCOMPARE(m_form->windowTitle(), u"/music/a.mp3"_s);
}

void tst_ID_Form::boxesTakeTheirLengths_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("length");
    QTest::newRow("Title") << u"Title"_s << 30;
    QTest::newRow("Artist") << u"Artist"_s << 30;
    QTest::newRow("Album") << u"Album"_s << 30;
    QTest::newRow("Year") << u"Year"_s << 4;
    QTest::newRow("Comment") << u"Comment"_s << 30;
}

void tst_ID_Form::boxesTakeTheirLengths() {
    QFETCH(QString, box);
    QFETCH(int, length);
    auto* edit = m_form->findChild<QLineEdit*>(box);
    edit->setFocus();
    // Types three characters too many: the Year box gets seven and must keep the first four.
    QTest::keyClicks(edit, QString(length + 3, u'x'));
    QCOMPARE(edit->text(), QString(length, u'x'));
}

void tst_ID_Form::enterSaves() {
    auto* year = m_form->findChild<QLineEdit*>(u"Year"_s);
    year->setFocus();
    // Return in a text box goes to the default button, which controls() checks is Command1. Saving
    // alone must not count as finishing.
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(m_saved, 1);
    QCOMPARE(m_finished, 0);
    m_form->findChild<QPushButton*>(u"Command2"_s)->click();
    QCOMPARE(m_finished, 1);
}

void tst_ID_Form::escape_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("finished");
    // Of the three places tried, Escape finishes only with the focus on Command1.
    QTest::newRow("on Save ID3") << u"Command1"_s << 1;
    QTest::newRow("in a box") << u"Title"_s << 0;
    QTest::newRow("on OK") << u"Command2"_s << 0;
}

void tst_ID_Form::escape() {
    QFETCH(QString, focus);
    QFETCH(int, finished);
    // Looked up as a plain QWidget because the rows name both buttons and a text box.
    auto* widget = m_form->findChild<QWidget*>(focus);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    QCOMPARE(m_finished, finished);
    QVERIFY(m_form->isVisible());
}

void tst_ID_Form::closeBoxFinishesButLeavesTheWindow() {
    // close() returns false when the window refuses the close event. The finish handler runs
    // instead, and hiding the window is left to whoever set it.
    QVERIFY(!m_form->close());
    QCOMPARE(m_finished, 1);
    QVERIFY(m_form->isVisible());
}

void tst_ID_Form::fieldsRoundTrip() {
    TagFields fields;
    fields.title = u"Jóga"_s;
    fields.artist = u"Björk"_s;
    fields.album = u"Homogenic"_s;
    fields.year = u"1997"_s;
    fields.comment = u"€"_s;
    m_form->SetFields(fields);
    // Looking at one box directly shows that the fields reach the widgets, which the comparison of
    // Fields() alone would not prove.
    QCOMPARE(m_form->findChild<QLineEdit*>(u"Artist"_s)->text(), u"Björk"_s);
    QCOMPARE(m_form->Fields(), fields);
}

QTEST_MAIN(tst_ID_Form)
#include "tst_ID_Form.moc"
