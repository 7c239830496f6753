// Drops and URIs on the real windows, over doubles of the player's services.
#include "../window/MainFormFixture.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/TreeSearch.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"
#include "player/window/DesktopOpener.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sends the events straight to the widget, with no real drag on the desktop. The enter event goes
// first, as in a real drag, and sendEvent returns only after delivery, so the mime data on the
// stack outlives both events.
void Drop(QWidget& target, const QPoint& at, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

} // namespace

class tst_DesktopOpener : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropOnTheMainWindowFillsThePlaylist();
    void dropOnTheListGoesInWhereItFell();
    void commandLineReportsWhatIsMissingOnce();
    void whatComesDuringATreeSearchWaitsForIt();
    void droppedFoldersAreSearchedOffTheWindowThread();
};

void tst_DesktopOpener::dropOnTheMainWindowFillsThePlaylist() {
    QTemporaryDir dir;
    testfiles::Write(dir.filePath(u"tree/b.mp3"_s), "audio");
    testfiles::Write(dir.filePath(u"tree/sub/c.mp3"_s), "audio");
    const QString single = testfiles::Write(dir.filePath(u"a.wav"_s), "audio");
    MainFormFixture f;
    f.media->finishLoadsBy = MediaPlayer::Running;
    // Built from parts of the form, so it is declared after the fixture and destroyed before it.
    DesktopOpener opener(f.form->EntryCommands(), f.form->Trees(), f.messages);
    // Joins the window's drops to the opener. The tests that call OpenArguments or OpenUrls
    // themselves, and drop nothing, do without it.
    opener.ConnectTo(*f.form);

    // Three kinds in one drop: a file, a folder and a web address. The file gives one entry and
    // the folder two, which makes the 3 awaited below, in the order of the drop.
    Drop(*f.form, QPoint(10, 10),
         {QUrl::fromLocalFile(single), QUrl::fromLocalFile(dir.filePath(u"tree"_s)),
          QUrl(u"https://example.org/x.mp3"_s)});
    // Waits for the count, since the entries need not be in yet when Drop returns.
    QTRY_COMPARE(f.form->Entries().Count(), 3);
    QCOMPARE(f.form->Entries().Texts(), (QStringList{single, dir.filePath(u"tree/b.mp3"_s),
                                                     dir.filePath(u"tree/sub/c.mp3"_s)}));
    // The playlist was empty, so the first entry of the drop is loaded.
    QCOMPARE(f.media->MediaPath(), single);
    QCOMPARE(f.journal.starting(u"message:"_s),
             QStringList{u"message: exclamation Velmora98: Only files on this computer can be "
                         "played, not:\nhttps://example.org/x.mp3"_s});
    // The playlist window must not be left disabled once the drop has been dealt with.
    QVERIFY(f.form->findChild<QWidget*>(u"For1"_s)->isEnabled());
}

void tst_DesktopOpener::dropOnTheListGoesInWhereItFell() {
    QTemporaryDir dir;
    const QString dropped = testfiles::Write(dir.filePath(u"new.mp3"_s), "audio");
    MainFormFixture f;
    f.media->finishLoadsBy = MediaPlayer::Running;
    // Fills the list directly, past the opener, so that the drop meets a list that already has
    // entries.
    f.form->Entries().AppendAll({u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s});
    DesktopOpener opener(f.form->EntryCommands(), f.form->Trees(), f.messages);
    opener.ConnectTo(*f.form);
    PlaylistView& list = *f.form->PlaylistWindow()->List1();
    f.form->PlaylistWindow()->resize(352, 300);
    f.form->PlaylistWindow()->show();
    // The rows need a laid-out window before their rectangles can be used to aim the drop.
    QVERIFY(QTest::qWaitForWindowExposed(f.form->PlaylistWindow()));

    const QRect second = list.visualRect(f.form->Entries().index(1));
    // visualRect is in the viewport's coordinates, so the drop goes to the viewport and not to the
    // list. One pixel below the top edge of row 1 means in front of that row, so the new entry
    // becomes index 1.
    Drop(*list.viewport(), second.topLeft() + QPoint(2, 1), {QUrl::fromLocalFile(dropped)});
    QTRY_COMPARE(f.form->Entries().Count(), 4);
    QCOMPARE(f.form->Entries().TextAt(1), dropped);
    // The list was not empty: nothing new is loaded.
    QVERIFY(f.journal.starting(u"media: SetMediaPath"_s).isEmpty());
}

void tst_DesktopOpener::commandLineReportsWhatIsMissingOnce() {
    QTemporaryDir dir;
    testfiles::Write(dir.filePath(u"one.mp3"_s), "audio");
    testfiles::Write(dir.filePath(u"list.m3u"_s), "two.mp3\nthree.mp3\n");
    MainFormFixture f;
    f.media->finishLoadsBy = MediaPlayer::Running;
    DesktopOpener opener(f.form->EntryCommands(), f.form->Trees(), f.messages);
    // Relative names are taken from the folder passed in. list.m3u is replaced by its two entries
    // at its own place in the order; their files do not exist either, but only missing arguments
    // are reported.
    opener.OpenArguments({u"one.mp3"_s, u"gone.mp3"_s, u"list.m3u"_s, u"also-gone"_s}, dir.path());
    QCOMPARE(f.form->Entries().Texts(),
             (QStringList{dir.filePath(u"one.mp3"_s), dir.filePath(u"two.mp3"_s),
                          dir.filePath(u"three.mp3"_s)}));
    QCOMPARE(f.media->MediaPath(), dir.filePath(u"one.mp3"_s));
    const QStringList messages = f.journal.starting(u"message:"_s);
    // Both missing names share one message, in the order of the arguments, though list.m3u stood
    // between them.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0],
             u"message: exclamation Velmora98: These files or folders do not exist:\n"_s +
                 dir.filePath(u"gone.mp3"_s) + u'\n' + dir.filePath(u"also-gone"_s));
}

void tst_DesktopOpener::whatComesDuringATreeSearchWaitsForIt() {
    QTemporaryDir dir;
    const QString song = testfiles::Write(dir.filePath(u"song.mp3"_s), "audio");
    MainFormFixture f;
    f.media->finishLoadsBy = MediaPlayer::Running;
    DesktopOpener opener(f.form->EntryCommands(), f.form->Trees(), f.messages);
    opener.ConnectTo(*f.form);
    // What comes while a search still runs (here, while its result is taken) waits for it.
    QTemporaryDir empty;
    // The callback runs inside Search, so the search still counts as running while the drop and
    // the OpenUrls call come in.
    f.form->Trees().Search(empty.path(), [&](const TreeSearch::Found&) {
        Drop(*f.form, QPoint(10, 10), {QUrl::fromLocalFile(song)});
        opener.OpenUrls({QUrl::fromLocalFile(dir.filePath(u"gone.mp3"_s))}, -1);
        // Lets the event loop run, to show that the waiting items stay back even when events are
        // handled, not just until the next one.
        QTest::qWait(10);
        // A failed check in here leaves only the lambda, but Qt Test still records the failure for
        // the test.
        QCOMPARE(f.form->Entries().Count(), 0);
        QVERIFY(f.journal.starting(u"message:"_s).isEmpty());
    });
    // Checked without waiting: when Search returns, the held drop has been added and loaded, and
    // the missing file has been reported once.
    QCOMPARE(f.form->Entries().Texts(), QStringList{song});
    QCOMPARE(f.media->MediaPath(), song);
    QCOMPARE(f.journal.starting(u"message:"_s).size(), 1);
}

void tst_DesktopOpener::droppedFoldersAreSearchedOffTheWindowThread() {
    QTemporaryDir dir;
    const QString inTree = testfiles::Write(dir.filePath(u"tree/b.mp3"_s), "audio");
    const QString later = testfiles::Write(dir.filePath(u"later.mp3"_s), "audio");
    MainFormFixture f;
    f.media->finishLoadsBy = MediaPlayer::Running;
    DesktopOpener opener(f.form->EntryCommands(), f.form->Trees(), f.messages);
    // Connected before the search, so it sees both the start and the end.
    QSignalSpy searching(&f.form->Trees(), &TreeSearch::SearchingChanged);
    // The windows go on during the walk: what comes meanwhile goes in after the folder.
    bool sent = false;
    // Called from within the waiter while the folder is walked. The sent flag keeps later passes
    // from adding the file again, and the Searching check keeps it from being sent too early.
    f.waiter.onPass = [&] {
        if (!sent && f.form->Trees().Searching()) {
            sent = true;
            QVERIFY(!f.form->Menu().MP_AD->isEnabled());
            // This nested call returns with nothing added yet; its file is kept until the folder's
            // entries are in.
            opener.OpenUrls({QUrl::fromLocalFile(later)}, -1);
            QCOMPARE(f.form->Entries().Count(), 0);
        }
    };
    // Returns only when the walk and whatever came during it are done, so the checks below need no
    // waiting.
    opener.OpenUrls({QUrl::fromLocalFile(dir.filePath(u"tree"_s))}, -1);
    // Without this the test could pass with the checks in the hook never having run.
    QVERIFY(sent);
    QCOMPARE(f.form->Entries().Texts(), (QStringList{inTree, later}));
    QCOMPARE(f.media->MediaPath(), inTree);
    // One change for the start and one for the end. The later item is a plain file and starts no
    // second search.
    QCOMPARE(searching.size(), 2);
    QVERIFY(f.form->Menu().MP_AD->isEnabled());
}

// Real windows need the full application object, which the guiless main of the tests without
// windows does not create.
QTEST_MAIN(tst_DesktopOpener)
#include "tst_DesktopOpener.moc"
