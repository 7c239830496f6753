/*
 * Operates the main window's buttons, bars and menu commands and checks the effect on the media
 * double, the journal and, for the tag editor, the bytes of a real file. Each test builds its own
 * fixture and prepares answers, refusals or a waiter callback before triggering the command, since
 * boxes and fades run to their end inside that call. Load() brings a track into the player without
 * touching the playlist, so a test that needs an entry appends it itself.
 */
#include "MainFormFixture.h"
#include "common/desktop/CodePageMenu.h"
#include "player/core/Main_Module.h"

#include "TestFiles.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The main window's fades, bars, fade-time boxes, tag editor entry and system tools, driven
// through its controls over doubles.
class tst_MainFormCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barsStartWhereTheyShould();
    void fadeOutButtonMovesTheVolumeBar_data();
    void fadeOutButtonMovesTheVolumeBar();
    void fadeWithoutAFile();
    void closingEndsAFade();
    void rateBarSetsTheCaption();
    void fadeTimeBoxes();
    void tagEditorWithoutAFile();
    void tagEditorSavesTheLoadedFile();
    void tagEditorWritesInTheChosenCodePage();
    void taskbarEntryAlternates();
    void fastShutDown_data();
    void fastShutDown();
};

namespace {

// Gives null for an unknown name, and the callers use the result without a check, so the names
// must match the form's object names.
QScrollBar* Bar(const MainFormFixture& f, const char* name) {
    return f.form->findChild<QScrollBar*>(QLatin1StringView(name));
}

// Setting the path only begins the load and FinishLoad() completes it. The journal is emptied
// last, so a test sees only what its own action causes.
void Load(MainFormFixture& f, const QString& path) {
    f.media->SetMediaPath(path);
    f.media->FinishLoad();
    f.journal.entries.clear();
}

} // namespace

void tst_MainFormCommands::barsStartWhereTheyShould() {
    MainFormFixture f;
    const QScrollBar* volume = Bar(f, "VolumeH");
    // The volume runs from -4000 up to 0, where 0 is full volume; the rate bar holds percent, with
    // 100 as normal speed.
    QCOMPARE(volume->minimum(), -4000);
    QCOMPARE(volume->maximum(), 0);
    QCOMPARE(volume->singleStep(), 150);
    QCOMPARE(volume->pageStep(), 1000);
    QCOMPARE(volume->value(), 0);
    const QScrollBar* rate = Bar(f, "PlayrateH");
    QCOMPARE(rate->minimum(), 1);
    QCOMPARE(rate->maximum(), 200);
    QCOMPARE(rate->pageStep(), 15);
    QCOMPARE(rate->value(), 100);
    QCOMPARE(f.form->findChild<QGroupBox*>(u"VolumeF"_s)->toolTip(), u"Select waveOutSetVolume:"_s);
    QCOMPARE(f.form->findChild<QGroupBox*>(u"PlayrateF"_s)->toolTip(), u"Select Playrate:"_s);
    QCOMPARE(f.form->findChild<QPushButton*>(u"F_IN"_s)->toolTip(), u"Fade In Current Song"_s);
    QCOMPARE(f.form->findChild<QPushButton*>(u"F_Out"_s)->toolTip(), u"Fade Out Current Song"_s);
}

// A fade that stops the track ends at -3950, which is 50 above the bar's minimum of -4000. One
// that hands over to the next track ends with the bar back at 0.
void tst_MainFormCommands::fadeOutButtonMovesTheVolumeBar_data() {
    QTest::addColumn<bool>("playNext");
    QTest::addColumn<int>("endValue");
    QTest::newRow("stop") << false << -3950;
    QTest::newRow("hand over") << true << 0;
}

void tst_MainFormCommands::fadeOutButtonMovesTheVolumeBar() {
    QFETCH(bool, playNext);
    QFETCH(int, endValue);
    MainFormFixture f;
    f.form->Module().SetPlayNextWhenFadeOut(playNext);
    Load(f, u"/music/a.mp3"_s);
    f.form->findChild<QPushButton*>(u"F_Out"_s)->click();
    QCOMPARE(Bar(f, "VolumeH")->value(), endValue);
    // The bar and the player must agree at the end, so a fade that moved only one of them is
    // caught.
    QCOMPARE(f.media->VolumeLevel(), endValue);
    QCOMPARE(f.journal.entries.contains(u"media: Stop()"_s), !playNext);
    if (playNext) {
        // With an empty playlist the faded track plays on at full volume.
        QCOMPARE(f.media->MediaPath(), u"/music/a.mp3"_s);
        QCOMPARE(f.media->PlayState(), int(MediaPlayer::Running));
        QVERIFY(!f.form->findChild<QPushButton*>(u"For1"_s)->isEnabled());
        QVERIFY(!f.form->findChild<QPushButton*>(u"Back1"_s)->isEnabled());
    }
}

void tst_MainFormCommands::fadeWithoutAFile() {
    MainFormFixture f;
    f.form->findChild<QPushButton*>(u"F_IN"_s)->click();
    QCOMPARE(f.journal.entries,
             QStringList{u"message: information Velmora98: Choose A Filename !!!"_s});
    QCOMPARE(Bar(f, "VolumeH")->value(), 0);
}

void tst_MainFormCommands::closingEndsAFade() {
    MainFormFixture f;
    f.form->show();
    Load(f, u"/music/a.mp3"_s);
    const quint32 start = f.clock.NowMs();
    // The callback runs again and again while the fade waits. It closes the window once at least
    // 500 ms have passed on the fixture's clock, and the visibility test keeps it from closing a
    // second time.
    f.waiter.onPass = [&f, start] {
        if (Clock::Between(start, f.clock.NowMs()) >= 500 && f.form->isVisible()) {
            f.form->close();
        }
    };
    f.form->findChild<QPushButton*>(u"F_Out"_s)->click();
    QCOMPARE(f.quits, 1);
    QVERIFY(Clock::Between(start, f.clock.NowMs()) < 1000);
    // The default fade takes 8000 ms for 4000 steps of volume, or half a step per millisecond, so
    // 500 ms bring the bar to -250. It stays there because closing ends the fade without
    // completing it.
    QCOMPARE(Bar(f, "VolumeH")->value(), -250);
    QVERIFY(!f.journal.entries.contains(u"media: Stop()"_s));
}

void tst_MainFormCommands::rateBarSetsTheCaption() {
    MainFormFixture f;
    Bar(f, "PlayrateH")->setValue(150);
    QCOMPARE(f.form->windowTitle(), u"Velmora - Speed: 150%"_s);
    Load(f, u"/music/a.wav"_s);
    // The bar's percentage reaches the player as a factor: 50 / 100 = 0.5.
    Bar(f, "PlayrateH")->setValue(50);
    QCOMPARE(f.media->PlaybackRate(), 0.5);
}

void tst_MainFormCommands::fadeTimeBoxes() {
    MainFormFixture f;
    // The boxes take these answers in order. "2500ms" is read up to its letters and gives 2500,
    // while the empty answer gives 0 and does not keep the old 8000.
    f.input.answers = {u"2500ms"_s, QString()};
    f.form->Menu().MP_SFIT->trigger();
    QCOMPARE(f.form->Module().FadeInTime(), 2500);
    f.form->Menu().MP_SFOT->trigger();
    QCOMPARE(f.form->Module().FadeOutTime(), 0);
    QCOMPARE(f.journal.starting(u"input: "_s),
             (QStringList{u"input: Velmora98: Enter Fade In Time (milliseconds): [4000]"_s,
                          u"input: Velmora98: Enter Fade Out Time (milliseconds): [8000]"_s}));
}

void tst_MainFormCommands::tagEditorWithoutAFile() {
    MainFormFixture f;
    f.form->Menu().MP_ETI->trigger();
    QCOMPARE(f.journal.entries,
             QStringList{u"message: exclamation Velmora98: No file in player!"_s});
}

void tst_MainFormCommands::tagEditorSavesTheLoadedFile() {
    QTemporaryDir dir;
    const QByteArray audio = testfiles::AudioBytes(1000);
    const QString path = testfiles::Write(dir.filePath(u"one.mp3"_s), audio);
    MainFormFixture f;
    f.form->Entries().Append(path);
    f.media->finishLoadsBy = MediaPlayer::Running;
    Load(f, path);
    QByteArray tailWhenReleased;
    // The editor is looked up afresh in each pass and used only once it is visible, since the form
    // may also wait at times when no editor is up.
    f.waiter.onPass = [&f] {
        auto* form = f.form->findChild<QDialog*>(u"ID_Form"_s);
        if (form == nullptr || !form->isVisible()) {
            return;
        }
        form->findChild<QLineEdit*>(u"Artist"_s)->setText(u"Björk"_s);
        form->findChild<QPushButton*>(u"Command1"_s)->click();
    };
    f.form->Menu().MP_ETI->trigger();

    // A new tag has no genre.
    QCOMPARE(testfiles::Read(path), audio + "TAG" + QByteArray(30, ' ') + "Bj\xF6rk" +
                                        QByteArray(25 + 30 + 4 + 30, ' ') + "\xFF");
    // One entry: the file is let go before the write and loaded again after it, then twice
    // more by the two steps to the next (and only) track.
    const QString load = u"media: SetMediaPath(%1)"_s.arg(path);
    QCOMPARE(f.journal.starting(u"media: SetMediaPath"_s),
             (QStringList{u"media: SetMediaPath()"_s, load, load, load}));
    QCOMPARE(f.media->MediaPath(), path);
    // The editor must be destroyed and not just hidden, or the next lookup by name could find the
    // old one.
    QVERIFY(f.form->findChild<QDialog*>(u"ID_Form"_s) == nullptr);
}

void tst_MainFormCommands::tagEditorWritesInTheChosenCodePage() {
    QTemporaryDir dir;
    const QByteArray audio = testfiles::AudioBytes(1000);
    const QString path = testfiles::Write(dir.filePath(u"one.mp3"_s), audio);
    MainFormFixture f;
    // The choice in the "&Settings" menu is the suite's setting.
    f.form->Menu().MP_TCP->findChild<QAction*>(u"windows-1251"_s)->trigger();
    QCOMPARE(f.settings.values.value(u"Settings/CodePage"_s), u"windows-1251"_s);
    f.form->Entries().Append(path);
    f.media->finishLoadsBy = MediaPlayer::Running;
    Load(f, path);
    QString shownPage;
    f.waiter.onPass = [&f, &shownPage] {
        auto* form = f.form->findChild<QDialog*>(u"ID_Form"_s);
        if (form == nullptr || !form->isVisible()) {
            return;
        }
        // The editor, where the player shows tag text, shows the page it is read in.
        shownPage = form->findChild<QLabel*>(u"CodePageLabel"_s)->text();
        form->findChild<QLineEdit*>(u"Artist"_s)->setText(u"Кино"_s);
        form->findChild<QPushButton*>(u"Command1"_s)->click();
    };
    f.form->Menu().MP_ETI->trigger();
    // The four Cyrillic letters take one byte each in Windows-1251, so 26 blanks fill the field of
    // 30 and the tag again comes to 128 bytes.
    QCOMPARE(testfiles::Read(path), audio + "TAG" + QByteArray(30, ' ') + "\xCA\xE8\xED\xEE" +
                                        QByteArray(26 + 30 + 4 + 30, ' ') + "\xFF");
    QCOMPARE(shownPage, u"Tags: Windows-1251"_s);

    // Changed by the renamer or the scanner meanwhile, the menu shows it when it opens.
    f.settings.values[u"Settings/CodePage"_s] = u"koi8-r"_s;
    // Emitting the signal stands in for opening the menu, so the new setting is read without a
    // pop-up on screen.
    Q_EMIT f.form->Menu().MP_TCP->aboutToShow();
    QCOMPARE(f.form->Menu().MP_TCP->Page(), common::CodePage(common::CodePage::Id::Koi8R));
}

void tst_MainFormCommands::taskbarEntryAlternates() {
    MainFormFixture f;
    QAction* entry = f.form->Menu().MP_SHT;
    QCOMPARE(entry->text(), u"Hide &Taskbar"_s);
    entry->trigger();
    QCOMPARE(entry->text(), u"Show &Taskbar"_s);
    entry->trigger();
    QCOMPARE(entry->text(), u"Hide &Taskbar"_s);
    QCOMPARE(f.journal.starting(u"system: "_s),
             (QStringList{u"system: panels hidden"_s, u"system: panels shown"_s}));
}

// The columns are the answer to the question, the text with which the system refuses (empty when
// it agrees), and whether the window must be whole afterwards.
void tst_MainFormCommands::fastShutDown_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("No changes nothing") << false << QString() << true;
    QTest::newRow("Yes switches off") << true << QString() << false;
    QTest::newRow("a refusal brings the window back") << true << u"Access denied"_s << true;
}

void tst_MainFormCommands::fastShutDown() {
    QFETCH(bool, yes);
    QFETCH(QString, refusal);
    QFETCH(bool, wholeWindow);
    MainFormFixture f;
    f.form->show();
    f.messages.answers = {yes};
    f.system.refusal = refusal;
    f.form->Menu().MP_SD->trigger();
    // The question has to be the first entry, so nothing may be asked of the system before the
    // user has answered.
    QVERIFY(f.journal.entries.first().startsWith(
        u"question, default No: question W a r n n i n g :: "_s));
    QCOMPARE(f.journal.starting(u"system: "_s),
             yes ? QStringList{u"system: power off"_s} : QStringList());
    // No row ends the application, not even the one where the power-off goes ahead.
    QCOMPARE(f.quits, 0);
    // A power-off under way leaves the closing animation's last frame.
    QCOMPARE(f.form->mask().isEmpty(), wholeWindow);
    QVERIFY(f.form->isVisible());
}

QTEST_MAIN(tst_MainFormCommands)
#include "tst_MainFormCommands.moc"
