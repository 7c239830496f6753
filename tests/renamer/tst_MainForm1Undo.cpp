// The renamer's window: its undo, its report after a run and its code page.
#include "Mp3Fixture.h"
#include "QuilletRun.h"
#include "ScriptedPreview.h"

#include "renamer/window/FileListBox.h"
#include "renamer/window/MainForm1.h"
#include "renamer/window/Volumes.h"

#include "common/CodePage.h"
#include "common/desktop/CodePageMenu.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/services/CodePageSetting.h"
#include "common/services/MessageBoxes.h"
#include "common/services/SuiteSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

namespace {

struct Message {
    MessageBoxes::Icon icon;
    QString text;
};

// Stands in for the real dialogs so that a test runs unattended. Each call is kept in order in
// shown, without its title, and AskYesNo returns answer at once, which is yes unless a test
// changes it.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void Show(Icon icon, const QString&, const QString& text) override {
        shown.push_back({icon, text});
    }
    bool AskYesNo(Icon icon, const QString&, const QString& text) override {
        shown.push_back({icon, text});
        return answer;
    }
    std::vector<Message> shown;
    bool answer = true;
};

// Offers the fixture's folder as the one mounted volume, so what the window lists does not depend
// on the machine's drives.
class OneVolume : public Volumes {
public:
    explicit OneVolume(QString root)
        : m_root(std::move(root)) {}
    [[nodiscard]] QStringList Mounted() const override { return {m_root}; }

private:
    QString m_root;
};

// Holds the form and all it is built from. The form is declared last: members are built in order
// and destroyed in reverse, so the four objects passed to its constructor exist before it and
// outlive it.
struct Window {
    Window(const QString& start, std::optional<quillet::JournalDirectory> journals)
        : volume(start)
        , form(messages, preview, settings, volume, start, std::move(journals)) {}

    // The name must be that of an existing button, since the result of findChild is used
    // unchecked. The tests look at the folder as soon as click() returns, so they rely on the run
    // being finished by then.
    void Click(const char* name) {
        form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }
    // Opens the context menu as a right click does, and closes it again.
    QAction* Undo() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers the event before it returns, so the menu has already reacted to being
        // opened when the action is looked up. The action is only returned; the caller decides
        // whether to trigger it.
        QApplication::sendEvent(&form, &event);
        form.ContextMenu()->close();
        return form.ContextMenu()->findChild<QAction*>(QStringLiteral("UndoLastRun"));
    }

    RecordingMessageBoxes messages;
    ScriptedPreview preview;
    QtSettingsStore settings{kSuiteSettingsApplication};
    OneVolume volume;
    MainForm1 form;
};

QByteArray Song(const QByteArray& artist, const QByteArray& title) {
    return Mp3Fixture::Tagged({.title = title, .artist = artist});
}

// The suite's code page as the other programs of the suite read and write it.
CodePageSetting SuiteCodePage() {
    // Static, so that the store outlives the CodePageSetting returned by value. It is a separate
    // object from the window's own store, and the two meet only through the application name.
    static QtSettingsStore store(kSuiteSettingsApplication);
    return CodePageSetting(store);
}

} // namespace

class tst_MainForm1Undo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void treeRunIsUndoneFromTheWindow();
    void undoAsksFirst();
    void undoTellsWhatWasLeftAlone();
    void runTellsWhatWasLeftAlone();
    void withoutAJournalFolderNothingCanBeUndone();
    void codePageFromTheContextMenu();

private:
    // Needs the folder made by init(). A test may call this again to look into the same journals
    // that its window was given.
    [[nodiscard]] quillet::JournalDirectory Journals() const {
        return quillet::JournalDirectory(m_state->path().toStdString() + "/quillet");
    }
    std::unique_ptr<QTemporaryDir> m_state;
};

void tst_MainForm1Undo::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainForm1Undo::init() {
    // Replacing the pointer deletes the previous test's folder with its journals, so no test can
    // be offered an earlier test's run to undo.
    m_state = std::make_unique<QTemporaryDir>();
    QVERIFY(m_state->isValid());
    // The setting outlasts a single test, and codePageFromTheContextMenu ends with KOI8-R stored,
    // so each test starts from the default page.
    SuiteCodePage().Write(common::CodePage());
}

void tst_MainForm1Undo::treeRunIsUndoneFromTheWindow() {
    const Mp3Fixture fixture;
    for (int i = 0; i < 30; ++i) {
        // The files are spread over d0, d1 and d2, ten in each: i = 4 gives d1/f4.mp3 with the
        // title 4. Different titles keep the new names from colliding.
        fixture.write(u"d%1/f%2.mp3"_qs.arg(i % 3).arg(i), Song("Abc", QByteArray::number(i)));
    }
    const auto before = TreeSnapshot(fixture.root());
    Window w(fixture.root(), Journals());
    w.Click("Check2");
    w.Click("Label1");
    QVERIFY(TreeSnapshot(fixture.root()) != before);
    QVERIFY(w.messages.shown.empty()); // every file renamed: nothing to tell

    QVERIFY(w.Undo()->isEnabled());
    w.Undo()->trigger();
    QCOMPARE(w.messages.shown.size(), 2U);
    QCOMPARE(w.messages.shown[0].icon, MessageBoxes::Icon::Question);
    // What stands between "on " and the final full stop differs from run to run, so just the
    // beginning and the end are compared.
    QVERIFY2(w.messages.shown[0].text.startsWith(
                 u"30 files were renamed in %1 on "_qs.arg(fixture.root() + u'/')),
             qPrintable(w.messages.shown[0].text));
    QVERIFY(w.messages.shown[0].text.endsWith(u".\nRename them back to their old names ?"_qs));
    QCOMPARE(w.messages.shown[1].icon, MessageBoxes::Icon::Information);
    QCOMPARE(w.messages.shown[1].text, u"30 files restored."_qs);
    QCOMPARE(TreeSnapshot(fixture.root()), before);

    // Nothing is left to undo.
    w.Undo()->trigger();
    // A disabled action ignores trigger(), so this message also shows that the entry stays enabled
    // when a journal folder exists but holds no run.
    QCOMPARE(w.messages.shown.back().text, u"There is no rename run to undo."_qs);
}

void tst_MainForm1Undo::undoAsksFirst() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    Window w(fixture.root(), Journals());
    w.Click("Label1");
    // Set after the run and before the undo: the question is then the only message, and both the
    // folder and the list must keep the new name.
    w.messages.answer = false;
    w.Undo()->trigger();
    QCOMPARE(w.messages.shown.size(), 1U);
    QVERIFY(w.messages.shown[0].text.startsWith(u"1 file was renamed in "_qs));
    QVERIFY(w.messages.shown[0].text.endsWith(u"Rename it back to its old name ?"_qs));
    QCOMPARE(fixture.entries(), QStringList{u"Abc - One.mp3"_qs});
    QCOMPARE(w.form.findChild<FileListBox*>(QStringLiteral("File1"))->Names(),
             std::vector<std::string>{"Abc - One.mp3"});
}

void tst_MainForm1Undo::undoTellsWhatWasLeftAlone() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"b.mp3"_qs, Song("Abc", "Two"));
    Window w(fixture.root(), Journals());
    w.Click("Label1");
    // Takes the old name of the file now called Abc - One.mp3. Undoing that rename would overwrite
    // the newcomer, so only b.mp3 goes back and three files remain.
    fixture.write(u"a.mp3"_qs, "a new file");
    w.Undo()->trigger();
    QCOMPARE(w.messages.shown.back().icon, MessageBoxes::Icon::Exclamation);
    QCOMPARE(w.messages.shown.back().text,
             u"1 file restored.\n\n1 file was left alone:\n\n1 file: another file bears the old "
             "name"_qs);
    QCOMPARE(fixture.entries(), (QStringList{u"Abc - One.mp3"_qs, u"a.mp3"_qs, u"b.mp3"_qs}));
    // The list shows the names as they are now.
    QCOMPARE(w.form.findChild<FileListBox*>(QStringLiteral("File1"))->count(), 3);
}

void tst_MainForm1Undo::runTellsWhatWasLeftAlone() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"b.mp3"_qs, Song("Abc", "One"));
    fixture.write(u"c.mp3"_qs, Mp3Fixture::Untagged());
    fixture.write(u"d.mp3"_qs, Mp3Fixture::Untagged());
    fixture.write(u"e.mp3"_qs, Song("AC/DC", "Back"));
    Window w(fixture.root(), Journals());
    w.Click("Label1");
    QCOMPARE(w.messages.shown.size(), 1U);
    QCOMPARE(w.messages.shown[0].icon, MessageBoxes::Icon::Information);
    // a.mp3 and b.mp3 both want Abc - One.mp3, so one of them is refused; c.mp3 and d.mp3 have no
    // tag; the slash in AC/DC cannot be part of a file name. That makes 1 + 2 + 1 = 4 of 5.
    QCOMPARE(w.messages.shown[0].text, u"4 of 5 files were left alone:\n\n"
                                       "2 files: no tag\n"
                                       "1 file: name taken\n"
                                       "1 file: separator in the new name"_qs);
}

void tst_MainForm1Undo::withoutAJournalFolderNothingCanBeUndone() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("Abc", "One"));
    Window w(fixture.root(), std::nullopt);
    w.Click("Label1");
    QCOMPARE(fixture.entries(), QStringList{u"Abc - One.mp3"_qs});
    // The rename itself works without journals; only undoing is withdrawn, here by a disabled
    // entry rather than by a message.
    QVERIFY(!w.Undo()->isEnabled());
    QVERIFY(Journals().List().empty());
}

void tst_MainForm1Undo::codePageFromTheContextMenu() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Song("\xCA\xE8\xED\xEE", "\xC3\xF0\xF3\xEF\xEF\xE0"));
    Window w(fixture.root(), Journals());
    auto* pages = w.form.ContextMenu()->findChild<CodePageMenu*>();
    QVERIFY(pages != nullptr);
    // findChild would also find a menu that is merely owned by the context menu; this checks that
    // it really appears there as a submenu.
    QVERIFY(w.form.ContextMenu()->actions().contains(pages->menuAction()));
    pages->findChild<QAction*>(QStringLiteral("windows-1251"))->trigger();
    // Read through the other store, which shows that the choice reached the shared setting and not
    // just the window.
    QCOMPARE(SuiteCodePage().Read(), common::CodePage(common::CodePage::Id::Windows1251));
    // The status line shows it.
    auto* shown = w.form.findChild<QLabel*>(QStringLiteral("CodePageLabel"));
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(), QStringLiteral("Tags: Windows-1251"));
    // The form is never shown, so isVisible() would be false in any case; isVisibleTo asks whether
    // the label would appear along with the form.
    QVERIFY(shown->isVisibleTo(&w.form));
    w.Click("Label1");
    QCOMPARE(fixture.entries(), QStringList{u"Кино - Группа.mp3"_qs});
    // The menu shows the setting, whoever changed it last.
    SuiteCodePage().Write(common::CodePage(common::CodePage::Id::Koi8R));
    (void)w.Undo();
    // Undo() was called just to open the menu, which is when the page written from outside gets
    // picked up.
    QCOMPARE(pages->Page(), common::CodePage(common::CodePage::Id::Koi8R));
}

QTEST_MAIN(tst_MainForm1Undo)
#include "tst_MainForm1Undo.moc"
