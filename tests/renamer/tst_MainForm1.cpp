/*
 * Drives the renamer's main window through its own controls on fixture directories, then checks
 * the files, labels and recorded messages. A test writes its MP3 files, builds a Window on them,
 * sets the answers that the faked dialogs will give and clicks. A click returns once the run is
 * over, so the checks can follow directly. To act in the middle of a run, a test queues a zero
 * timer or hooks the preview's beforeAnswer. The preview setting lives in a store that outlasts a
 * window, which is why init() resets it before each test.
 */
#include "Mp3Fixture.h"
#include "ScriptedPreview.h"

#include "renamer/window/DirListBox.h"
#include "renamer/window/FileListBox.h"
#include "renamer/window/MainForm1.h"
#include "renamer/window/PreviewSetting.h"
#include "renamer/window/StepProgressBar.h"
#include "renamer/window/Volumes.h"

#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/SuiteTranslator.h"
#include "common/services/MessageBoxes.h"
#include "common/services/SuiteSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

// One recorded box. Show() and AskYesNo() fill only the first three values, so extra stays empty
// for them.
struct Message {
    MessageBoxes::Icon icon;
    QString title;
    QString text;
    QString extra{}; // the check box offered, or the details
};

// Stands in for the modal boxes: a call is logged and answered at once from preset values, so a
// click in a test never waits for a user. Tests set answer and takeOffer before the click that
// leads to the box.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void Show(Icon icon, const QString& title, const QString& text) override {
        shown.push_back({icon, title, text});
    }
    // Answers No unless the test has set answer to true.
    bool AskYesNo(Icon icon, const QString& title, const QString& text) override {
        shown.push_back({icon, title, text});
        return answer;
    }
    // A true takeOffer acts like a user who ticks the offered check box before closing the
    // message.
    bool ShowOffering(Icon icon, const QString& title, const QString& text,
                      const QString& offer) override {
        shown.push_back({icon, title, text, offer});
        return takeOffer;
    }
    // The details land in the same field as an offer, so a test has to know from the index which
    // kind of box it is looking at.
    void ShowWithDetails(Icon icon, const QString& title, const QString& text,
                         const QString& details) override {
        shown.push_back({icon, title, text, details});
    }
    // In call order and not emptied between runs: indexes go on counting when a test clicks twice.
    // If the first run left two entries, the second run's first box is shown[2].
    std::vector<Message> shown;
    bool answer = false;
    bool takeOffer = false;
};

// Offers a fixed list of roots whatever the machine has mounted. The roots need not exist, which
// lets a test offer a drive that cannot be read.
class FakeVolumes : public Volumes {
public:
    explicit FakeVolumes(QStringList roots)
        : m_roots(std::move(roots)) {}
    [[nodiscard]] QStringList Mounted() const override { return m_roots; }

private:
    QStringList m_roots;
};

// The window on a fixture directory, with its controls at hand.
struct Window {
    // Without roots the start directory is itself the only drive, so the drive box has an entry
    // that fits the start place.
    explicit Window(const QString& start, QStringList roots = {})
        : volumes(roots.isEmpty() ? QStringList{start} : roots)
        , form(messages, preview, settings, this->volumes, start) {}

    // Looks a control up by object name and by type. If either does not fit, qFatal() ends the
    // whole test program with the name, so callers may use the result without a null check.
    template <typename T>
    T* get(const char* name) {
        auto* widget = form.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }
    QString founded() { return get<QLabel>("MP3Founded")->text(); }
    QString status() { return get<QStatusBar>("WState")->currentMessage(); }
    FileListBox* file1() { return get<FileListBox>("File1"); }
    // Works for push buttons and check boxes alike. Qt ignores click() on a disabled button, so a
    // click that seems to do nothing may mean that the window has disabled the control.
    void click(const char* name) { get<QAbstractButton>(name)->click(); }
    // The context menu's entry, as a right click shows it.
    QAction* previewEntry() {
        // The event carries the point twice, in the form's coordinates and on the screen, as a
        // real right click would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.mapToGlobal(QPoint(5, 5)));
        // Sent and not posted, so the form has handled it when this returns. The menu is closed
        // again at once, or it would stay open as a popup during the rest of the test.
        QApplication::sendEvent(&form, &event);
        form.ContextMenu()->close();
        return form.ContextMenu()->findChild<QAction*>(QStringLiteral("PreviewFirst"));
    }
    // The Part's immediate run.
    void previewOff() { previewEntry()->setChecked(false); }

    // The order of these members matters: form is constructed from the four above it, so it has to
    // come last. It is then also the first to be destroyed.
    RecordingMessageBoxes messages;
    ScriptedPreview preview;
    // The same application key as in init(), so the window reads what init() wrote, and a setting
    // changed in one window reaches the next one.
    QtSettingsStore settings{kSuiteSettingsApplication};
    FakeVolumes volumes;
    MainForm1 form;
};

// A file with just an artist and a title, enough for the start template "§1 - §2": Song("Abc",
// "One") is to become "Abc - One.mp3". The designated initializers have to keep the field order of
// the fixture's struct, hence title before artist.
QByteArray Song(const char* artist, const char* title) {
    return Mp3Fixture::Tagged({.title = title, .artist = artist});
}

} // namespace

// Qt Test calls the private slots in the order of their declaration: initTestCase() once, then
// init() before each test function and again before each row of a data-driven one.
class tst_MainForm1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void startsReadyOnTheStartPlace();
    void germanControls();
    void previewShowsThePlanAndRenamesWhatItShowed();
    void cancelledPreviewChangesNothing();
    void previewTurnedOffRunsAtOnce();
    void folderOfFoldersPointsToRecursion();
    void check1TogglesListAndRecursion();
    void allFilesRun();
    void selectedFilesRun();
    void treeRunShowsCountsStatusAndProgress();
    void folderSwappedForALinkLeadsNowhere_data();
    void folderSwappedForALinkLeadsNowhere();
    void bigTreeRunAsksFirst();
    void closingEndsATreeRunAfterTheCurrentFile();
    void templateEditDuringATreeRunAppliesToTheNextFile();
    void fileThatCannotBeOpenedIsReported();
    void skippedOpenErrorsStayQuietForTheRun();
    void unreadableDriveReturnsToThePreviousOne();
    void directoryChangeCounts();
    void focusStaysWhereTheUserLeftIt();
    void aboutBox();
    void checkMarksShow();
};

// Runs once before the first init(), so test mode is on before this program creates a settings
// store.
void tst_MainForm1::initTestCase() {
    // A run reads the suite's code-page setting: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

// Several tests turn the preview off, and the store keeps that. Without this reset the tests after
// them would run with no preview and find preview.shown empty. The local store is gone again
// before the test builds its Window.
void tst_MainForm1::init() {
    QtSettingsStore settings{kSuiteSettingsApplication};
    PreviewSetting(settings).Write(true);
}

// A tree run shows its plan first; Rename then renames what the preview listed and nothing
// else, each file checked again.
void tst_MainForm1::previewShowsThePlanAndRenamesWhatItShowed() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"plain.mp3"_qs, Mp3Fixture::Untagged());
    fixture.write(u"sub/b.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"sub/c.mp3"_qs, Song("Abc", "Three"));
    Window w(fixture.root());
    // Turns recursion on, which also counts the tree: two files at the top and two in sub give 4.
    w.click("Check2");
    QCOMPARE(w.founded(), u"4"_qs);
    QStringList whileShown;
    // Runs when the plan is complete but not yet answered. The listing is taken before the hook's
    // own changes, so it proves that making the plan has renamed nothing.
    w.preview.beforeAnswer = [&] {
        whileShown = fixture.entries() + fixture.entries(u"sub"_qs);
        // Between the preview and the rename: a tag changes, a file comes.
        fixture.write(u"sub/c.mp3"_qs, Song("Abc", "Other"));
        // Tagged and fit to be renamed, but not in the plan, so it has to keep its name.
        fixture.write(u"sub/d.mp3"_qs, Song("Abc", "Four"));
    };

    w.click("Label1");

    QCOMPARE(w.preview.shown.size(), 1U);
    const auto& plan = w.preview.shown[0];
    QCOMPARE(plan.directory, fixture.root());
    QCOMPARE(plan.counts, u"3 files to rename, 1 left alone"_qs);
    // Paths are relative to the shown directory. The three renames and the one file left alone add
    // up to the 4 counted above.
    QCOMPARE(plan.renames,
             (QStringList{u"a.mp3 → Abc - One.mp3"_qs, u"sub/b.mp3 → Abc - Two.mp3"_qs,
                          u"sub/c.mp3 → Abc - Three.mp3"_qs}));
    QCOMPARE(plan.leftAlone, QStringList{u"plain.mp3: no tag"_qs});
    QCOMPARE(whileShown,
             (QStringList{u"a.mp3"_qs, u"plain.mp3"_qs, u"sub"_qs, u"b.mp3"_qs, u"c.mp3"_qs}));
    QCOMPARE(fixture.entries(), (QStringList{u"Abc - One.mp3"_qs, u"plain.mp3"_qs, u"sub"_qs}));
    // Only b.mp3 is renamed here. The new tag of c.mp3 no longer yields the name the preview
    // showed, and d.mp3 was never listed.
    QCOMPARE(fixture.entries(u"sub"_qs),
             (QStringList{u"Abc - Two.mp3"_qs, u"c.mp3"_qs, u"d.mp3"_qs}));
    QCOMPARE(w.messages.shown.size(), 1U);
    QCOMPARE(
        w.messages.shown[0].text,
        u"2 of 4 files were left alone:\n\n1 file: no tag\n1 file: changed since the preview"_qs);
    // With d.mp3 the tree now holds five MP3 files. The label stays at 4 because the run dealt
    // only with those of the plan.
    QCOMPARE(w.founded(), u"4"_qs);
}

// Answering the preview with Cancel ends the run before the first rename. No summary of files left
// alone follows either.
void tst_MainForm1::cancelledPreviewChangesNothing() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    Window w(fixture.root());
    w.preview.answer = false;

    w.click("Label1");

    QCOMPARE(w.preview.shown.size(), 1U);
    QCOMPARE(w.preview.shown[0].renames, QStringList{u"a.mp3 → Abc - One.mp3"_qs});
    QCOMPARE(fixture.entries(), QStringList{u"a.mp3"_qs});
    QVERIFY(w.messages.shown.empty());
}

// The context menu turns the preview off, and the store keeps that for the next window.
void tst_MainForm1::previewTurnedOffRunsAtOnce() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    {
        // The inner scope destroys this window before the second one is built, so the second can
        // know the choice only from the store.
        Window w(fixture.root());
        QAction* entry = w.previewEntry();
        QCOMPARE(entry->text(), u"Preview before renaming"_qs);
        QVERIFY(entry->isCheckable());
        QVERIFY(entry->isChecked());
        // setChecked() emits toggled() but not triggered(), so saving the choice must not depend
        // on triggered().
        entry->setChecked(false);
    }
    Window w(fixture.root());
    QVERIFY(!w.previewEntry()->isChecked());

    w.click("Label1");

    QVERIFY(w.preview.shown.empty());
    QCOMPARE(fixture.entries(), QStringList{u"Abc - One.mp3"_qs});
}

// With recursion off and no MP3 file directly in the folder there is no plan to preview. The run
// then points to the check box instead, and the file below stays untouched.
void tst_MainForm1::folderOfFoldersPointsToRecursion() {
    const Mp3Fixture fixture;
    fixture.write(u"Kino/a.mp3"_qs, Song("Abc", "One"));
    Window w(fixture.root());

    w.click("Label1");

    QVERIFY(w.preview.shown.empty());
    QCOMPARE(w.messages.shown.size(), 1U);
    QCOMPARE(w.messages.shown[0].text,
             fixture.root() + u" holds no MP3 files directly. \"Recurse subdirectories\" renames "
                              "those of its subdirectories."_qs);
    QCOMPARE(fixture.entries(u"Kino"_qs), QStringList{u"a.mp3"_qs});

    // An empty folder: nothing to say, nothing done.
    const Mp3Fixture empty;
    Window e(empty.root());
    e.click("Label1");
    QVERIFY(e.messages.shown.empty());
}

void tst_MainForm1::germanControls() {
    // Created before the Window, so the controls get their German texts as they are built. The
    // next test expects English again, so the effect has to end with this scope.
    const SuiteTranslator translator(u"quillet"_qs, QLocale(QLocale::German, QLocale::Germany));
    // Checked first, so that a translation that fails to load shows up here and not as a puzzling
    // text mismatch further down.
    QVERIFY(translator.ProgramLoaded());
    const Mp3Fixture fixture;
    Window w(fixture.root());
    QCOMPARE(w.status(), u"Status: Bereit"_qs);
    QCOMPARE(w.get<QCheckBox>("Check2")->text(), u"Unterordner einbeziehen"_qs);
    QCOMPARE(w.get<QPushButton>("Label1")->text(), u"&Umbenennen"_qs);
    QCOMPARE(w.previewEntry()->text(), u"Vorschau vor dem Umbenennen"_qs);
    w.click("Label2");
    QCOMPARE(w.messages.shown.back().title, u"\u00DCber Quillet"_qs);
}

// Checks the window as it opens, before any click. The fixture mixes in a picture and a directory
// named x.mp3, neither of which may be listed or counted.
void tst_MainForm1::startsReadyOnTheStartPlace() {
    const Mp3Fixture fixture;
    fixture.write(u"b.MP3"_qs, Song("Abc", "Two"));
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"cover.jpg"_qs, "jpeg");
    fixture.makeDir(u"x.mp3"_qs);
    Window w(fixture.root());

    QCOMPARE(w.form.windowTitle(), u"Quillet'98"_qs);
    QVERIFY(w.form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(w.status(), u"Status: Ready"_qs);
    QCOMPARE(w.get<QComboBox>("Drive1")->currentText(), fixture.root());
    QCOMPARE(w.get<DirListBox>("Dir1")->Path(), fixture.root());
    // b.MP3 was written first and has an upper-case ending: the list is sorted, and the ending
    // matches in either case.
    QCOMPARE(w.file1()->Names(), (std::vector<std::string>{"a.mp3", "b.MP3"}));
    QCOMPARE(w.founded(), u"2"_qs);
    // Check1 starts checked, which means that all files are renamed, so there is nothing to select
    // and the list is disabled.
    QVERIFY(!w.file1()->isEnabled());
    QCOMPARE(w.file1()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(w.get<QCheckBox>("Check1")->isChecked());
    QVERIFY(!w.get<QCheckBox>("Check2")->isChecked());
    QVERIFY(w.get<QCheckBox>("Check2")->isEnabled());
    QCOMPARE(w.get<QLineEdit>("Text1")->text(), u"§1 - §2"_qs);
    QCOMPARE(w.get<QPlainTextEdit>("Text2")->toPlainText(),
             u"§1 = ID3 Artist\n§2 = ID3 Title\n§3 = ID3 Album"_qs);
    QCOMPARE(w.get<QPlainTextEdit>("Text3")->toPlainText(), u"§4 = ID3 Year\n§5 = ID3 Comment"_qs);
    QCOMPARE(w.get<QPushButton>("Label1")->text(), u"&Rename"_qs);
    QCOMPARE(w.get<QPushButton>("Label1")->toolTip(), u"Run Renamer..."_qs);
    QCOMPARE(w.get<QPushButton>("Label2")->text(), u"&About"_qs);
    // Asks isHidden() because the form has not been shown: isVisible() would be false for every
    // child, hidden or not.
    QVERIFY(w.get<StepProgressBar>("Progress_Bar")->isHidden());
}

// Check1 switches between all files and the selected ones. Recursion makes no sense for a
// selection, so Check2 is disabled meanwhile but must keep its mark for the way back.
void tst_MainForm1::check1TogglesListAndRecursion() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"sub/b.mp3"_qs, Song("Abc", "Two"));
    Window w(fixture.root());
    auto* check2 = w.get<QCheckBox>("Check2");

    w.click("Check2");
    QCOMPARE(w.founded(), u"2"_qs);
    // Written after the count of 2. A recount by either click on Check1 below would show 3.
    fixture.write(u"c.mp3"_qs, Song("Abc", "Three"));

    w.click("Check1");
    QVERIFY(w.file1()->isEnabled());
    QVERIFY(!check2->isEnabled());
    QVERIFY(check2->isChecked());   // the mark is kept
    QCOMPARE(w.founded(), u"2"_qs); // and nothing is counted

    w.click("Check1");
    QVERIFY(!w.file1()->isEnabled());
    QVERIFY(check2->isEnabled());
    QCOMPARE(w.founded(), u"2"_qs);
}

// The plain run: recursion is off, so the top files are renamed and sub/c.mp3 keeps its name.
void tst_MainForm1::allFilesRun() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.makeDir(u"m.mp3"_qs); // ends only the tree walk, not the list run
    fixture.write(u"n.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"sub/c.mp3"_qs, Song("Abc", "Three"));
    Window w(fixture.root());

    w.click("Label1");

    QCOMPARE(fixture.entries(),
             (QStringList{u"Abc - One.mp3"_qs, u"Abc - Two.mp3"_qs, u"m.mp3"_qs, u"sub"_qs}));
    QCOMPARE(fixture.entries(u"sub"_qs), QStringList{u"c.mp3"_qs});
    // The list has been read again after the run and shows the new names, without the directory
    // m.mp3.
    QCOMPARE(w.file1()->Names(), (std::vector<std::string>{"Abc - One.mp3", "Abc - Two.mp3"}));
    QCOMPARE(w.founded(), u"2"_qs);
    // A run that renames all its files ends without a summary.
    QVERIFY(w.messages.shown.empty());
}

void tst_MainForm1::selectedFilesRun() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"b.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"c.mp3"_qs, Song("Abc", "Three"));
    Window w(fixture.root());
    // Unchecks Check1, which enables the list and makes the run use its selection.
    w.click("Check1");

    w.click("Label1"); // nothing selected: nothing happens
    QCOMPARE(fixture.entries(), (QStringList{u"a.mp3"_qs, u"b.mp3"_qs, u"c.mp3"_qs}));

    // The list is sorted, so rows 0 and 2 are a.mp3 and c.mp3. The unselected b.mp3 between them
    // must keep its name.
    w.file1()->item(0)->setSelected(true);
    w.file1()->item(2)->setSelected(true);
    w.click("Label1");

    QCOMPARE(fixture.entries(),
             (QStringList{u"Abc - One.mp3"_qs, u"Abc - Three.mp3"_qs, u"b.mp3"_qs}));
    QCOMPARE(w.file1()->count(), 3);
    // The list was read again and sorted anew: b.mp3 has moved from row 1 to row 2, behind the two
    // files whose names now begin with "Abc".
    QCOMPARE(w.file1()->item(2)->text(), u"b.mp3"_qs);
    QCOMPARE(w.founded(), u"3"_qs);
}

void tst_MainForm1::treeRunShowsCountsStatusAndProgress() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.makeDir(u"m.mp3"_qs);
    fixture.write(u"n.mp3"_qs, Song("Abc", "Late")); // after the directory m.mp3: not counted
    fixture.write(u".hidden/h.mp3"_qs, Song("Abc", "Hidden"));
    fixture.write(u"sub/b.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"sub/deeper/c.mp3"_qs, Song("Abc", "Three"));
    // The target is relative to the link's own directory, so sub/loop leads back to the fixture's
    // root. A walk that followed it would meet the same files over and over.
    QCOMPARE(::symlink("..", QFile::encodeName(fixture.path(u"sub/loop"_qs)).constData()), 0);
    // Compared again at the end, when the names have changed: the sums speak for the contents,
    // which a rename has to leave alone.
    const auto before = fixture.checksums();
    Window w(fixture.root());
    // Connected after the window is built, so the status texts of the start are not among those
    // counted below.
    QSignalSpy statusTexts(w.get<QStatusBar>("WState"), &QStatusBar::messageChanged);
    auto* bar = w.get<StepProgressBar>("Progress_Bar");

    w.click("Check2");
    QCOMPARE(statusTexts.size(), 2);
    QCOMPARE(statusTexts.at(0).at(0).toString(),
             u"Status: Scanning subdirectories... PLEASE WAIT"_qs);
    QCOMPARE(statusTexts.at(1).at(0).toString(), u"Status: Ready"_qs);
    // a.mp3, sub/b.mp3 and sub/deeper/c.mp3. The hidden folder, the link and n.mp3 add nothing.
    QCOMPARE(w.founded(), u"3"_qs);

    // The run lets events run after each file: look at the window from inside it.
    QString statusDuring = u"unset"_qs;
    // These start values are the opposite of what is expected, so the test also fails if the timer
    // never fires during the run.
    bool barShown = false;
    bool waiting = false;
    bool renameEnabled = true;
    // Only queued here. It fires when events are next processed, which is inside the run that the
    // click below starts.
    QTimer::singleShot(0, &w.form, [&] {
        statusDuring = w.status();
        // Asks whether the bar would be visible if the form were, since the form itself is not
        // shown in this test.
        barShown = bar->isVisibleTo(&w.form);
        waiting = QApplication::overrideCursor() != nullptr &&
                  QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        renameEnabled = w.get<QPushButton>("Label1")->isEnabled();
    });
    w.click("Label1");

    QCOMPARE(statusDuring, QString());
    QVERIFY(barShown);
    QVERIFY(waiting);
    QVERIFY(!renameEnabled);
    // The maximum is left over from the run, one step for each of the 3 counted files. The value
    // is back at 0 and the bar hidden again.
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->isHidden());
    QCOMPARE(w.status(), u"Status: Ready"_qs);
    QCOMPARE(w.founded(), u"3"_qs);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(w.get<QPushButton>("Label1")->isEnabled());
    // n.mp3 keeps its name because the directory m.mp3 comes before it and ends the walk through
    // the files of this level. The subdirectory sub is walked all the same.
    QCOMPARE(fixture.entries(), (QStringList{u".hidden"_qs, u"Abc - One.mp3"_qs, u"m.mp3"_qs,
                                             u"n.mp3"_qs, u"sub"_qs}));
    QCOMPARE(fixture.entries(u"sub"_qs),
             (QStringList{u"Abc - Two.mp3"_qs, u"deeper"_qs, u"loop"_qs}));
    QCOMPARE(fixture.entries(u"sub/deeper"_qs), QStringList{u"Abc - Three.mp3"_qs});
    QCOMPARE(fixture.entries(u".hidden"_qs), QStringList{u"h.mp3"_qs});
    QCOMPARE(fixture.checksums(), before);
}

// Three of the four combinations: without a preview there is no moment at which it is open, so
// false with true is left out.
void tst_MainForm1::folderSwappedForALinkLeadsNowhere_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("whilePreviewed"); // swapped while the preview is open
    QTest::newRow("without the preview") << false << false;
    QTest::newRow("the preview shows the walk") << true << false;
    QTest::newRow("swapped while the preview is open") << true << true;
}

// A folder of the counted tree becomes a link to another tree: the run renames nothing there.
void tst_MainForm1::folderSwappedForALinkLeadsNowhere() {
    QFETCH(bool, preview);
    QFETCH(bool, whilePreviewed);
    const Mp3Fixture fixture;
    fixture.write(u"tree/a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"tree/sub/b.mp3"_qs, Song("Abc", "Two"));
    // The same tag: only where the file lies tells them apart.
    fixture.write(u"outside/b.mp3"_qs, Song("Abc", "Two"));
    const auto outside = fixture.checksums(u"outside"_qs);
    // Moves the real folder out of the tree and puts a link of the same name in its place.
    // "../outside" is relative to tree, so it leads to the fixture's outside folder. A failed
    // check in here returns only from the lambda, though the test still counts as failed.
    const auto swap = [&] {
        QVERIFY(QDir(fixture.root()).rename(u"tree/sub"_qs, u"moved"_qs));
        QCOMPARE(
            ::symlink("../outside", QFile::encodeName(fixture.path(u"tree/sub"_qs)).constData()),
            0);
    };
    // Starts in tree and not in the fixture's root, so outside and moved both lie beyond the walk.
    Window w(fixture.path(u"tree"_qs));
    if (!preview) {
        w.previewOff();
    }
    w.click("Check2");
    // Counted before the swap, so the 2 still includes sub/b.mp3.
    QCOMPARE(w.founded(), u"2"_qs);
    // The two moments hit different steps. Swapped before the click, the link is met by the run's
    // own walk. Swapped while the preview is open, sub/b.mp3 is already in the plan and has to be
    // refused at the rename.
    if (whilePreviewed) {
        w.preview.beforeAnswer = swap;
    } else {
        swap();
    }

    w.click("Label1");

    QCOMPARE(fixture.entries(u"outside"_qs), QStringList{u"b.mp3"_qs});
    QCOMPARE(fixture.checksums(u"outside"_qs), outside);
    QCOMPARE(fixture.entries(u"tree"_qs), (QStringList{u"Abc - One.mp3"_qs, u"sub"_qs}));
    if (preview) {
        QCOMPARE(w.preview.shown.size(), 1U);
        QStringList shown{u"a.mp3 → Abc - One.mp3"_qs};
        // The plan was made before the swap, so it rightly lists sub/b.mp3, although the file is
        // not renamed afterwards. In the other preview row the walk stops at the link and the file
        // is missing from the plan.
        if (whilePreviewed) {
            shown.append(u"sub/b.mp3 → Abc - Two.mp3"_qs);
        }
        QCOMPARE(w.preview.shown[0].renames, shown);
    }
}

// Without the preview, one click on a tree of more than 1,000 files asks first; No changes
// nothing.
void tst_MainForm1::bigTreeRunAsksFirst() {
    const Mp3Fixture fixture;
    // 1001 files are the smallest number above the limit of 1,000. Dividing by 100 spreads them
    // over sub0 to sub10, where sub10 holds just f1000.mp3.
    for (int i = 0; i < 1001; ++i) {
        fixture.write(u"sub%1/f%2.mp3"_qs.arg(i / 100).arg(i), Song("Abc", QByteArray::number(i)));
    }
    Window w(fixture.root());
    w.previewOff();
    w.click("Check2");
    QCOMPARE(w.founded(), u"1001"_qs);

    w.messages.answer = false;
    w.click("Label1");
    QCOMPARE(w.messages.shown.size(), 1U);
    QCOMPARE(w.messages.shown[0].icon, MessageBoxes::Icon::Question);
    // The question groups the digits, "1,001", while the label shows the bare "1001".
    QCOMPARE(w.messages.shown[0].text, u"Rename 1,001 MP3 files below %1 ?"_qs.arg(fixture.root()));
    // f0.mp3 sorts first in sub0. That it still bears this name shows that No ended the run before
    // any rename.
    QCOMPARE(fixture.entries(u"sub0"_qs).constFirst(), u"f0.mp3"_qs);

    w.messages.answer = true;
    w.click("Label1");
    // Just one more entry, the second question: all files were renamed, so no summary follows.
    QCOMPARE(w.messages.shown.size(), 2U);
    QCOMPARE(fixture.entries(u"sub0"_qs).constFirst(), u"Abc - 0.mp3"_qs);
}

void tst_MainForm1::closingEndsATreeRunAfterTheCurrentFile() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"b.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"sub/c.mp3"_qs, Song("Abc", "Three"));
    Window w(fixture.root());
    w.previewOff();
    w.form.show();
    w.click("Check2");
    // The run processes events after each file, so the close arrives when a.mp3 is done and b.mp3
    // has not been started.
    QTimer::singleShot(0, &w.form, [&] { w.form.close(); });

    w.click("Label1");

    QCOMPARE(fixture.entries(), (QStringList{u"Abc - One.mp3"_qs, u"b.mp3"_qs, u"sub"_qs}));
    QCOMPARE(fixture.entries(u"sub"_qs), QStringList{u"c.mp3"_qs});
    // The run ended early, and the label shows the one file it got through, not the 3 counted
    // before.
    QCOMPARE(w.founded(), u"1"_qs);
}

void tst_MainForm1::templateEditDuringATreeRunAppliesToTheNextFile() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"b.mp3"_qs, Song("Abc", "Two"));
    Window w(fixture.root());
    // With the preview on, both names would be settled before the run, and a later edit could not
    // show.
    w.previewOff();
    w.click("Check2");
    // Fires after a.mp3 has been renamed with "§1 - §2". For b.mp3 the template is read again and
    // is now "§2", which gives "Two.mp3".
    QTimer::singleShot(0, &w.form, [&] { w.get<QLineEdit>("Text1")->setText(u"§2"_qs); });

    w.click("Label1");

    QCOMPARE(fixture.entries(), (QStringList{u"Abc - One.mp3"_qs, u"Two.mp3"_qs}));
}

void tst_MainForm1::fileThatCannotBeOpenedIsReported() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"b.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"c.mp3"_qs, Mp3Fixture::Untagged());
    Window w(fixture.root());
    w.previewOff();
    // The list was read when the window was built, so the run still tries a.mp3.
    QVERIFY(QFile::remove(fixture.path(u"a.mp3"_qs))); // gone since the list was read

    w.click("Label1");

    // First the error box for a.mp3, during the run, then the summary after it. The untagged c.mp3
    // gets no box of its own and appears only in the summary.
    QCOMPARE(w.messages.shown.size(), 2U);
    QCOMPARE(w.messages.shown[0].icon, MessageBoxes::Icon::Critical);
    QCOMPARE(w.messages.shown[0].title, u"Quillet'98"_qs);
    QCOMPARE(w.messages.shown[0].text,
             u"Error by opening the source file!\n"_qs + fixture.path(u"a.mp3"_qs));
    QCOMPARE(w.messages.shown[0].extra, u"Skip the rest of such messages in this run"_qs);
    // After the run, why the files kept their names, and which they are.
    QCOMPARE(w.messages.shown[1].text, u"2 of 3 files were left alone:\n\n"
                                       "1 file: cannot open: No such file or directory\n"
                                       "1 file: no tag"_qs);
    // The summary's text groups the files by reason. The details name them one by one with their
    // full paths, in the order of the run.
    QCOMPARE(w.messages.shown[1].extra, fixture.path(u"a.mp3"_qs) +
                                            u": cannot open: No such file or directory\n"_qs +
                                            fixture.path(u"c.mp3"_qs) + u": no tag"_qs);
    QCOMPARE(fixture.entries(), (QStringList{u"Abc - Two.mp3"_qs, u"c.mp3"_qs}));
}

// Files gone between the preview and the rename: one box each until the user skips the rest.
void tst_MainForm1::skippedOpenErrorsStayQuietForTheRun() {
    const Mp3Fixture fixture;
    for (const char* name : {"a", "b", "c", "d"}) {
        fixture.write(QString::fromLatin1(name) + u".mp3"_qs, Song("Abc", name));
    }
    Window w(fixture.root());
    // The files must vanish after the plan is made, or they would not be among the 4 files of this
    // run.
    w.preview.beforeAnswer = [&] {
        for (const char* name : {"a", "b", "c"}) {
            QVERIFY(QFile::remove(fixture.path(QString::fromLatin1(name) + u".mp3"_qs)));
        }
    };
    // Accepts the offer in the first error box, so the later errors of the run are to stay silent.
    w.messages.takeOffer = true;

    w.click("Label1");

    // One error box, for a.mp3, and the summary. The errors of b.mp3 and c.mp3 showed no box, yet
    // the details still list all three.
    QCOMPARE(w.messages.shown.size(), 2U);
    QCOMPARE(w.messages.shown[0].text,
             u"Error by opening the source file!\n"_qs + fixture.path(u"a.mp3"_qs));
    QVERIFY(w.messages.shown[1].text.startsWith(u"3 of 4 files were left alone:"_qs));
    QCOMPARE(w.messages.shown[1].extra.count(u"cannot open"_qs), 3);
    QCOMPARE(fixture.entries(), QStringList{u"Abc - d.mp3"_qs});

    // The next run asks again.
    fixture.write(u"e.mp3"_qs, Song("Abc", "e"));
    // The file was written behind the window's back. Without recursion the run works from the
    // list, so the list has to be read again first.
    w.file1()->Refresh();
    w.preview.beforeAnswer = [&] { QVERIFY(QFile::remove(fixture.path(u"e.mp3"_qs))); };
    w.click("Label1");
    // The two entries from before, then the error for e.mp3 and its summary. The box appears
    // although the first run skipped the rest: the skip ends with its run.
    QCOMPARE(w.messages.shown.size(), 4U);
    QCOMPARE(w.messages.shown[2].text,
             u"Error by opening the source file!\n"_qs + fixture.path(u"e.mp3"_qs));
}

void tst_MainForm1::unreadableDriveReturnsToThePreviousOne() {
    const Mp3Fixture driveA;
    const Mp3Fixture driveB;
    driveA.write(u"sub/a.mp3"_qs, Song("Abc", "One"));
    driveB.write(u"b.mp3"_qs, Song("Abc", "Two"));
    driveB.write(u"c.mp3"_qs, Song("Abc", "Three"));
    // Never created, so it behaves like a drive with no medium in it.
    const QString missing = driveB.path(u"no medium"_qs);
    Window w(driveA.path(u"sub"_qs), {driveA.root(), driveB.root(), missing});
    auto* drive1 = w.get<QComboBox>("Drive1");
    auto* dir1 = w.get<DirListBox>("Dir1");
    // setCurrentIndex() alone emits no activated(), which Qt keeps for a choice made by the user.
    // The lambda therefore emits it, after the index has changed, as the combo box itself would.
    const auto choose = [&](const QString& root) {
        const int index = drive1->findText(root);
        drive1->setCurrentIndex(index);
        Q_EMIT drive1->activated(index);
    };
    QCOMPARE(drive1->currentText(), driveA.root());

    choose(driveB.root());
    QCOMPARE(dir1->Path(), driveB.root());
    QCOMPARE(w.founded(), u"2"_qs);

    // The drive box already shows the missing root when the window finds that it cannot be read.
    // After the message both the box and the directory list must be back on drive B.
    choose(missing);
    QCOMPARE(w.messages.shown.size(), 1U);
    QCOMPARE(w.messages.shown[0].icon, MessageBoxes::Icon::Exclamation);
    QCOMPARE(drive1->currentText(), driveB.root());
    QCOMPARE(dir1->Path(), driveB.root());

    choose(driveA.root()); // back where it was on that drive
    QCOMPARE(dir1->Path(), driveA.path(u"sub"_qs));
    QCOMPARE(w.founded(), u"1"_qs);
}

void tst_MainForm1::directoryChangeCounts() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"sub/b.mp3"_qs, Song("Abc", "Two"));
    fixture.write(u"sub/c.mp3"_qs, Song("Abc", "Three"));
    fixture.write(u"sub/deeper/d.mp3"_qs, Song("Abc", "Four"));
    Window w(fixture.root());
    auto* dir1 = w.get<DirListBox>("Dir1");
    // Finds the entry by the full path in its user data and emits the signal of a double click or
    // Enter. The return keeps QFAIL for the case that no entry fits; QFAIL itself leaves only the
    // lambda.
    const auto open = [&](const QString& path) {
        for (int i = 0; i < dir1->count(); ++i) {
            if (dir1->item(i)->data(Qt::UserRole).toString() == path) {
                Q_EMIT dir1->itemActivated(dir1->item(i));
                return;
            }
        }
        QFAIL(qPrintable(u"no entry for "_qs + path));
    };

    open(fixture.path(u"sub"_qs));
    QCOMPARE(w.file1()->Path(), fixture.path(u"sub"_qs));
    // b.mp3 and c.mp3. Without recursion d.mp3 in deeper is not counted; the click on Check2 below
    // adds it and gives 3.
    QCOMPARE(w.founded(), u"2"_qs);

    w.click("Check2");
    QCOMPARE(w.founded(), u"3"_qs);
    open(fixture.root()); // with recursion every change scans the tree
    QCOMPARE(w.founded(), u"4"_qs);
}

void tst_MainForm1::focusStaysWhereTheUserLeftIt() {
    const Mp3Fixture fixture;
    fixture.write(u"sub/a.mp3"_qs, Song("Abc", "One"));
    Window w(fixture.root());
    w.form.show();
    w.form.activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks would mean nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.click("Check2");
    auto* dir1 = w.get<DirListBox>("Dir1");
    auto* text1 = w.get<QLineEdit>("Text1");

    // The walks disable the controls they read; each must get its focus back afterwards, or
    // the next keys typed in the list would go to the template instead.
    dir1->setFocus();
    for (int i = 0; i < dir1->count(); ++i) {
        if (dir1->item(i)->data(Qt::UserRole).toString() == fixture.path(u"sub"_qs)) {
            Q_EMIT dir1->itemActivated(dir1->item(i));
        }
    }
    QCOMPARE(w.founded(), u"1"_qs);
    QCOMPARE(QApplication::focusWidget(), dir1);
    // Qt moves the focus on in tab order when the focused control is disabled, and a line edit
    // reached that way selects its text. A selection here would show that the focus had passed
    // through the template.
    QVERIFY(!text1->hasSelectedText());

    auto* label1 = w.get<QPushButton>("Label1");
    label1->setFocus();
    w.click("Label1");
    QCOMPARE(fixture.entries(u"sub"_qs), QStringList{u"Abc - One.mp3"_qs});
    QCOMPARE(QApplication::focusWidget(), label1);

    // Moved by the user during the run, the focus stays where they put it.
    fixture.write(u"sub/b.mp3"_qs, Song("Abc", "Two"));
    // Fires during the run, while Label1 is disabled. Giving the focus back afterwards must not
    // take it from Text1 again.
    QTimer::singleShot(0, &w.form, [&] { text1->setFocus(); });
    w.click("Label1");
    QCOMPARE(fixture.entries(u"sub"_qs), (QStringList{u"Abc - One.mp3"_qs, u"Abc - Two.mp3"_qs}));
    QCOMPARE(QApplication::focusWidget(), text1);
}

// Label2 only reports through the message boxes, so the one recorded entry holds the whole About
// box.
void tst_MainForm1::aboutBox() {
    const Mp3Fixture fixture;
    Window w(fixture.root());
    w.click("Label2");
    QCOMPARE(w.messages.shown.size(), 1U);
    QCOMPARE(w.messages.shown[0].icon, MessageBoxes::Icon::Information);
    QCOMPARE(w.messages.shown[0].title, u"About Quillet"_qs);
    QCOMPARE(w.messages.shown[0].text,
             u"Quillet v2.0 - Win32 API Edition\n\nThis tool will rename all or only the "
             "selected files in the selected directory using the ID3 Tags (if present)."_qs);
}

void tst_MainForm1::checkMarksShow() {
    const Mp3Fixture fixture;
    Window w(fixture.root());
    w.form.show();
    // Waits until the window is on the screen, so that the grabs below show it laid out and
    // painted.
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    for (const char* name : {"Check1", "Check2"}) {
        auto* box = w.get<QCheckBox>(name);
        // As the window shows it, over the window's own background.
        const auto look = [&] {
            // The place of the box within the form. The whole form is grabbed and then cut,
            // because the box alone would lack the background behind it.
            const QRect rect(box->mapTo(&w.form, QPoint(0, 0)), box->size());
            return w.form.grab().toImage().copy(rect);
        };
        // Both states are set explicitly, since Check1 starts checked and Check2 does not. Each
        // pass ends checked, which matters for Check1: left unchecked, it would disable Check2 and
        // change how that is drawn.
        box->setChecked(false);
        const QImage unchecked = look();
        box->setChecked(true);
        const QImage checked = look();
        // The mark is what checking changes: it must stand out from the box it is drawn in.
        int darkestMark = 255;
        // Keeps the darkest of the pixels that differ between the two grabs. If checking changed
        // nothing, the value would stay at 255 and the test would fail.
        for (int y = 0; y < checked.height(); ++y) {
            for (int x = 0; x < checked.width(); ++x) {
                if (checked.pixel(x, y) != unchecked.pixel(x, y)) {
                    darkestMark = std::min(darkestMark, checked.pixelColor(x, y).lightness());
                }
            }
        }
        QVERIFY2(darkestMark < 128, name);
        // The caption stays white on black.
        int lightest = 0;
        int darkest = 255;
        for (int y = 0; y < checked.height(); ++y) {
            // Skips the left quarter, where the box and its mark are drawn, so that they cannot
            // pass for the caption's light or dark pixels.
            for (int x = checked.width() / 4; x < checked.width(); ++x) {
                const int lightness = checked.pixelColor(x, y).lightness();
                lightest = std::max(lightest, lightness);
                darkest = std::min(darkest, lightness);
            }
        }
        // Both ends are needed: a caption that blended into its background would miss one of the
        // limits. The name in the message tells which check box failed.
        QVERIFY2(lightest > 200 && darkest < 30, name);
    }
}

// Creates the QApplication that the widgets need and runs the test class. The moc file is included
// below because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_MainForm1)
#include "tst_MainForm1.moc"
