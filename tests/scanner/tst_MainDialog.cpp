// The scanner's window offscreen, with scripted dialogs and a machine that stays on.
#include "FakeDesktop.h"
#include "FakeSystemTools.h"
#include "RecordingDisplay.h"
#include "ScanFixture.h"
#include "ScriptedDialogs.h"

#include "scanner/window/AboutDialog.h"
#include "scanner/window/ControlIds.h"
#include "scanner/window/MainDialog.h"

#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/SuiteTranslator.h"
#include "common/services/SuiteSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Drives the scanner's window through its own widgets and checks what reaches the scripted
// dialogs, the fake desktop, the fake system tools and the database on disk. init() builds a fresh
// window on fresh fakes and cleanup() removes them, so a test sets its answers first, then clicks,
// then reads the recorded messages. Widgets are looked up by object name, which is the control's
// id in decimal; the lookup gives null when the id is absent or belongs to another widget type. A
// click on the run button performs the whole scan before it returns, so results can be checked on
// the next line.
template <typename T>
T* Control(const QWidget& window, int id) {
    return window.findChild<T*>(QString::number(id));
}

} // namespace

class tst_MainDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void centredOnTheScreen();
    void init();
    void cleanup();
    void controls();
    void germanControls();
    void quotesToggleTwice();
    void run();
    void paintedDuringARun();
    void cancelledFolderDialog();
    void unwritableDatabase();
    void systemMenuActsLikeTheButtons();
    void aboutComesToTheFront();
    void aboutAnimationTurns();
    void progressKeepsTheWholeCount();
    void offAsksFirst_data();
    void offAsksFirst();
    void refusedPowerOffIsShown();

private:
    // These pointers are replaced by init() before each test, so no scripted answer or recorded
    // message carries over to the next one.
    ScriptedDialogs* m_dialogs = nullptr;
    FakeDesktop* m_desktop = nullptr;
    FakeSystemTools* m_tools = nullptr;
    // Unlike the fakes, this one store serves the windows of all tests.
    QtSettingsStore m_settings{kSuiteSettingsApplication};
    MainDialog* m_window = nullptr;
    ScanFixture* m_fx = nullptr;
};

void tst_MainDialog::initTestCase() {
    // A run reads the suite's code-page setting: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainDialog::init() {
    m_dialogs = new ScriptedDialogs;
    m_desktop = new FakeDesktop;
    m_tools = new FakeSystemTools;
    m_fx = new ScanFixture;
    // The window takes the fakes by reference, so they have to exist before it. The scripted
    // dialogs fill two of its parameters.
    m_window = new MainDialog(*m_dialogs, *m_dialogs, *m_desktop, *m_tools, m_settings);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_MainDialog::cleanup() {
    // The window goes first, while the objects it was given references to are still alive.
    delete m_window;
    delete m_fx;
    delete m_tools;
    delete m_desktop;
    delete m_dialogs;
}

void tst_MainDialog::controls() {
    QCOMPARE(m_window->windowTitle(), u"\"Dorvane 1998\" Linux Edition"_s);
    QCOMPARE(m_window->findChild<QGroupBox*>()->title(), u"Database Formatting:"_s);
    // No test has typed anything yet, so this is the template a new window offers.
    QCOMPARE(Control<QLineEdit>(*m_window, ControlIds::kTemplate)->text(), u"\u00A71 - \u00A72"_s);
    QCOMPARE(Control<QCheckBox>(*m_window, ControlIds::kAppendMode)->text(),
             u"Append database to file"_s);
    QCOMPARE(Control<QCheckBox>(*m_window, ControlIds::kUseQuotes)->text(), u"Use \" limitation"_s);
    for (const int id : {ControlIds::kRun, ControlIds::kAbout, ControlIds::kOff}) {
        auto* button = Control<QPushButton>(*m_window, id);
        QVERIFY(button != nullptr);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), button->contentsRect().size()); // stretched over it
    }
    QVERIFY(Control<QProgressBar>(*m_window, ControlIds::kProgress) != nullptr);
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(m_window->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The black palette of the window must not reach the input field, which keeps the
    // application's own base colour.
    QCOMPARE(Control<QLineEdit>(*m_window, ControlIds::kTemplate)->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
}

void tst_MainDialog::germanControls() {
    // The locale is spelled out so that the result does not depend on the machine's language. The
    // window from init() was built before this translator existed, hence the second window below.
    const SuiteTranslator translator(u"dorvane"_s, QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(translator.ProgramLoaded());
    const MainDialog window(*m_dialogs, *m_dialogs, *m_desktop, *m_tools, m_settings);
    QCOMPARE(window.findChild<QGroupBox*>()->title(), u"Format der Datenbank:"_s);
    QCOMPARE(Control<QCheckBox>(window, ControlIds::kAppendMode)->text(),
             u"Datenbank an die Datei anh\u00E4ngen"_s);
    QCOMPARE(Control<QPushButton>(window, ControlIds::kOff)->toolTip(), u"Aus"_s);
    QStringList entries;
    for (const QAction* action : window.SystemMenu()->actions()) {
        entries.append(action->text());
    }
    // The comparison is for the whole text of an entry. On failure the message lists what the menu
    // really holds.
    QVERIFY2(entries.contains(u"Start"_s) && entries.contains(u"Minimieren"_s),
             qPrintable(entries.join(u", "_s)));
}

void tst_MainDialog::quotesToggleTwice() {
    auto* quotes = Control<QCheckBox>(*m_window, ControlIds::kUseQuotes);
    auto* append = Control<QCheckBox>(*m_window, ControlIds::kAppendMode);
    quotes->click();
    QVERIFY(m_window->UseQuotes() && quotes->isChecked());
    // The second click has to clear the flag again: a handler that only ever sets it, or toggles
    // it twice per click, would fail in one of these two steps.
    quotes->click();
    QVERIFY(!m_window->UseQuotes() && !quotes->isChecked());
    append->click();
    QVERIFY(m_window->AppendMode() && append->isChecked());
}

void tst_MainDialog::run() {
    // One tagged file and one untagged file in a subdirectory, so a single run shows both kinds of
    // line and the descent into the tree.
    m_fx->File(u"tree/a.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("Xyz", "Abc"));
    m_fx->File(u"tree/sub/b.mp3"_s, ScanFixture::Audio());
    const QString database = m_fx->path(u"db.txt"_s);
    m_dialogs->saveAnswer = database;
    m_dialogs->directoryAnswer = m_fx->path(u"tree"_s);
    Control<QLineEdit>(*m_window, ControlIds::kTemplate)->setText(u"\u00A72 (\u00A71)"_s);
    Control<QCheckBox>(*m_window, ControlIds::kUseQuotes)->click();

    Control<QPushButton>(*m_window, ControlIds::kRun)->click();

    // The template ends in a bracket after its last placeholder, so the bracket is missing from
    // the first line. The second file has no tag and gives its bare name; both lines are quoted.
    QCOMPARE(ScanFixture::Contents(database), QByteArray("\"Xyz (Abc\"\r\n\"b\"\r\n"));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().kind, u"question"_s);
    // The maximum is the number of MP3 files found in the tree, here a.mp3 and sub/b.mp3.
    QCOMPARE(m_window->Progress().Maximum(), 2U);
    QCOMPARE(m_window->Progress().Position(), 0U); // back to 0 after the run
    QCOMPARE(m_window->windowTitle(), u"\"Dorvane 1998\" Linux Edition"_s);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The run lets no events through: the window must paint itself while the caption follows the
// walk, or it shows whatever the closed dialogs left on the screen.
void tst_MainDialog::paintedDuringARun() {
    // An event filter sees the paint events before the widget does. Returning false passes them
    // on, so the group box still paints as usual.
    struct PaintSpy : QObject {
        QStringList captions; // the window's caption at each paint
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                // The cast holds because the filter is installed on a widget only. The caption is
                // taken from the top-level window, not from the group box.
                captions << static_cast<QWidget*>(watched)->window()->windowTitle();
            }
            return false;
        }
    } spy;
    m_fx->File(u"tree/sub/a.mp3"_s, ScanFixture::Audio());
    m_dialogs->saveAnswer = m_fx->path(u"db.txt"_s);
    m_dialogs->directoryAnswer = m_fx->path(u"tree"_s);
    // The group box: the progress bar's own repaints do not reach it.
    auto* group = m_window->findChild<QGroupBox*>();
    group->installEventFilter(&spy);
    Control<QPushButton>(*m_window, ControlIds::kRun)->click();
    // The filter comes off before the captions are read, so later paints cannot add to them.
    group->removeEventFilter(&spy);

    QCOMPARE(m_dialogs->messages.size(), 1);
    // The scanned directory appears in the caption with a trailing slash, although the dialog's
    // answer had none.
    QVERIFY2(spy.captions.contains(m_fx->path(u"tree/"_s)), qPrintable(spy.captions.join(u'|')));
}

void tst_MainDialog::cancelledFolderDialog() {
    m_dialogs->saveAnswer = m_fx->path(u"db.txt"_s);
    // No directory answer was set, which the scripted dialog plays as a cancel. The save dialog
    // has already been answered by then, so this shows that the database is not created until both
    // answers are there.
    Control<QPushButton>(*m_window, ControlIds::kRun)->click();

    QCOMPARE(m_dialogs->directoryAsks, 1);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().kind, u"critical"_s);
    QCOMPARE(m_dialogs->messages.constFirst().title, u":-D"_s);
    QCOMPARE(m_dialogs->messages.constFirst().text, u"The Expected Error Occured"_s);
    QVERIFY(!QFile::exists(m_fx->path(u"db.txt"_s))); // no file touched
}

// A directory stands where the database should go: the file cannot be created.
void tst_MainDialog::unwritableDatabase() {
    m_fx->File(u"tree/a.mp3"_s, ScanFixture::Audio());
    // Dir() creates the directory and returns its path, so the run is told to write to a name that
    // already belongs to a directory.
    m_dialogs->saveAnswer = m_fx->Dir(u"db.txt"_s);
    m_dialogs->directoryAnswer = m_fx->path(u"tree"_s);
    Control<QPushButton>(*m_window, ControlIds::kRun)->click();

    // Two messages in this order: first the warning with the path and the system's reason, then
    // the general one that ends a failed run.
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages[0].kind, u"warning"_s);
    QCOMPARE(m_dialogs->messages[0].title, u"Error"_s);
    QCOMPARE(m_dialogs->messages[0].text,
             u"Error creating database...\n"_s + m_fx->path(u"db.txt"_s) + u": Is a directory"_s);
    QCOMPARE(m_dialogs->messages[1].text, u"The Expected Error Occured"_s);
    // The failing path has to give the normal cursor back as well.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void tst_MainDialog::systemMenuActsLikeTheButtons() {
    const QList<QAction*> actions = m_window->SystemMenu()->actions();
    // Checked before the indexing below, which needs entries 0 to 3.
    QVERIFY(actions.size() >= 4);
    QCOMPARE(actions[0]->objectName(), u"1013"_s);
    QCOMPARE(actions[1]->objectName(), u"1014"_s);
    QCOMPARE(actions[2]->objectName(), u"1017"_s);
    QVERIFY(actions[3]->isSeparator());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!actions[i]->icon().isNull());
    }

    m_dialogs->questionAnswer = true;
    // Entry 2 switches off, entry 1 opens the about box and entry 0 starts a run. Only the fake
    // counts the power-off, so the machine stays on.
    actions[2]->trigger();
    QCOMPARE(m_tools->powerOffs, 1);
    QCOMPARE(m_dialogs->messages.size(), 1); // the question before switching off
    m_dialogs->questionAnswer = false;
    actions[1]->trigger();
    QVERIFY(m_window->About() != nullptr && m_window->About()->isVisible());
    actions[0]->trigger(); // folder dialog cancelled
    // One save dialog was started, so the entry really began a run and did not merely show the
    // message.
    QCOMPARE(m_dialogs->saveStarts.size(), 1);
    QCOMPARE(m_dialogs->messages.constLast().text, u"The Expected Error Occured"_s);
}

void tst_MainDialog::aboutComesToTheFront() {
    m_window->ShowAbout();
    // The guarded pointer turns null when the box is destroyed, which is how the test notices its
    // deletion further down.
    QPointer<AboutDialog> first = m_window->About();
    QVERIFY(first != nullptr);
    QCOMPARE(first->windowTitle(), u"Dorvane"_s);
    Control<QPushButton>(*m_window, ControlIds::kAbout)->click();
    QCOMPARE(m_window->About(), first.data()); // the open box, not a second one

    auto* cool = Control<QPushButton>(*first, ControlIds::kCool);
    QVERIFY(cool != nullptr && !cool->icon().isNull());
    QVERIFY(Control<QWidget>(*first, ControlIds::kAboutPicture) != nullptr);
    cool->click();
    // The deletion may need the event loop, so the check is repeated while events are processed
    // instead of being made once.
    QTRY_VERIFY(first.isNull()); // closed and gone
    m_window->ShowAbout();
    QVERIFY(m_window->About() != nullptr);
}

void tst_MainDialog::aboutAnimationTurns() {
    // Left half white, right half red: stretched over the whole picture at the start.
    QImage picture(200, 125, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 100; ++x) {
            picture.setPixelColor(x, y, Qt::white);
        }
    }
    AboutAnimation animation(picture, {360, 220});
    animation.Start();
    QCOMPARE(animation.Image().size(), QSize(360, 220));
    // Stretching 200 pixels to 360 moves the seam from x = 100 to 100 * 1.8 = 180, so 170 is still
    // white and 195 already red.
    QCOMPARE(animation.Image().pixelColor(170, 100), QColor(Qt::white));
    QCOMPARE(animation.Image().pixelColor(195, 100), QColor(Qt::red));

    // The first copy lands at (111, 47), its white half over 111..210, and then grows about
    // the centre: (195, 100) now shows the copy's white half.
    QCOMPARE(animation.Path()[0], (AboutPoint{111, 47}));
    animation.Tick();
    QCOMPARE(animation.Image().pixelColor(195, 100), QColor(Qt::white));
    // One tick has been made above, so the loop starts at 1 and adds 35 more, which makes 36 in
    // all and brings the frame back to 0.
    for (int tick = 1; tick < 36; ++tick) {
        QCOMPARE(animation.Frame(), tick);
        animation.Tick();
    }
    QCOMPARE(animation.Frame(), 0); // one turn is 36 ticks
}

void tst_MainDialog::progressKeepsTheWholeCount() {
    // Declared before the progress object, so the bar outlives the object attached to it.
    QProgressBar bar;
    ScanProgress progress;
    progress.Attach(&bar);
    // 70,000 and 35,000 exceed the unsigned and signed 16-bit limits of 65,535 and 32,767, so a
    // narrowed count would show up here.
    progress.SetMaximum(70'000);
    QCOMPARE(bar.maximum(), 70'000);
    for (int i = 0; i < 35'000; ++i) {
        progress.Step();
    }
    QCOMPARE(bar.value(), 35'000);
    // Setting a new maximum also starts the count again: the 35,000 earlier steps are gone when
    // the position reads 10 below.
    progress.SetMaximum(5'000'000'000ULL); // beyond what the bar holds: scaled, not cut
    for (int i = 0; i < 10; ++i) {
        progress.Step();
    }
    QCOMPARE(bar.maximum(), std::numeric_limits<int>::max());
    // 10 * 2,147,483,647 / 5,000,000,000 is about 4.29, cut to 4. The position itself stays
    // unscaled.
    QCOMPARE(bar.value(), 4); // 10 of 5e9 files
    QCOMPARE(progress.Position(), 10U);
    progress.Reset();
    QCOMPARE(bar.value(), 0);
}

void tst_MainDialog::offAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No leaves the machine on") << false;
    QTest::newRow("Yes switches it off") << true;
}

// Other programs lose their unsaved work: one question, where a stray Enter answers No.
void tst_MainDialog::offAsksFirst() {
    QFETCH(bool, yes);
    m_dialogs->questionAnswer = yes;
    Control<QPushButton>(*m_window, ControlIds::kOff)->click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    // The kind differs from the plain question asked after a run, so a change of the default
    // button is caught.
    QCOMPARE(m_dialogs->messages[0].kind, u"question, default No"_s);
    QCOMPARE(m_dialogs->messages[0].title, m_window->windowTitle());
    QCOMPARE(m_dialogs->messages[0].text,
             u"Switch the computer off now? Programs that are still running will not be able to "
             u"save their work."_s);
    QCOMPARE(m_tools->powerOffs, yes ? 1 : 0);
}

void tst_MainDialog::refusedPowerOffIsShown() {
    // The fake still counts the call but reports this text as the reason, which the window must
    // show after its question.
    m_tools->refusal = u"Access denied"_s;
    m_dialogs->questionAnswer = true;
    Control<QPushButton>(*m_window, ControlIds::kOff)->click();
    QCOMPARE(m_tools->powerOffs, 1);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages.constLast().text, u"Access denied"_s);
}

// On the screen that holds the pointer (the only one offscreen).
void tst_MainDialog::centredOnTheScreen() {
    m_window->CentreOnScreen();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels and get rounded when a width or height is even, so a distance of up
    // to 2 is accepted.
    QVERIFY2((m_window->frameGeometry().center() - screen.center()).manhattanLength() <= 2,
             qPrintable(u"%1,%2"_s.arg(m_window->frameGeometry().center().x())
                            .arg(m_window->frameGeometry().center().y())));
}

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(tst_MainDialog)
#include "tst_MainDialog.moc"
