/*
 * Drives the open, save and save-as commands against real files in a temporary folder, while
 * scripted answers stand in for the user. An answer is queued before the command and used up by
 * one dialog; a dialog that finds none counts as cancelled, which the commands report as an error.
 * The checks then follow the outcome through the playlist, the bytes on disk, the messages shown
 * and the flag that says whether a playlist file is known. That flag decides whether a plain save
 * asks for a name.
 */
#include "../support/ControllerFixture.h"
#include "../support/ScriptedFileDialogs.h"
#include "player/playlist/O_S_File.h"
#include "player/playlist/TreeSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The playlist file commands over the controller, with scripted file dialogs.
class tst_O_S_File : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openReplacesThePlaylistAndLoadsTheFirst();
    void openKeepsThePlaylistWhenTheFileIsBad_data();
    void openKeepsThePlaylistWhenTheFileIsBad();
    void openingAFileWithoutRecordsEmptiesThePlaylist();
    void openReadsWhileTheWindowsGoOn();
    void saveAsksOnceThenWritesWithoutAsking();
    void saveAsOnAnEmptyPlaylist();
    void cancelledSaveAsAsksTwice();
    void failedSaveKeepsTheOldFile();
    void newPlaylistMakesSaveAskAgain();
};

namespace {

// The order of the members matters: the file commands take the dialogs and the tree search, so
// both must be built before them.
struct Files : Player {
    ScriptedFileDialogs dialogs{journal};
    TreeSearch trees{waiter};
    O_S_File file{commands, playlist, messages, dialogs, trees};
    QTemporaryDir dir;

    using Player::Player;
    [[nodiscard]] QString Path(const char* name) const {
        return dir.filePath(QLatin1StringView(name));
    }
    // The messages shown, as "error: <text>" (every message of these commands is an error).
    [[nodiscard]] QStringList Messages() const {
        QStringList shown;
        for (const FakeMessageBoxes::Shown& notice : notices) {
            const bool error = notice.icon == MessageBoxes::Icon::Critical &&
                               notice.title == QStringLiteral("Velmora98");
            shown << (error ? QStringLiteral("error: ") : QStringLiteral("other: ")) + notice.text;
        }
        return shown;
    }
};

// A file that cannot be opened gives an empty array, so comparing contents cannot tell a missing
// file from an empty one.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failure here is recorded but leaves just this helper; the calling test runs on. The file
    // is closed when the helper returns, so the bytes are on disk before a command reads them.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void tst_O_S_File::openReplacesThePlaylistAndLoadsTheFirst() {
    Files f;
    const QString pl3 = f.Path("list.pl3");
    // The width is 14 and each path has 10 characters. The first is padded with 4 blanks; the last
    // record ends with the file, and a short one must be accepted.
    Write(pl3, " 14  /m/one.wav    /m/Two.MP3");
    f.navigator.SetCurrentTrack(2);
    f.dialogs.answers = {{pl3}};
    f.file.OpenPlaylist();
    // The first track being loaded must not bring up a second dialog, so the list holds exactly
    // one.
    QCOMPARE(f.journal.starting(QStringLiteral("dialog")),
             QStringList{QStringLiteral("dialog: open file \"Tarvish 98 - Choose playlist to "
                                        "load:\"")});
    const FileDialogs::Options& asked = f.dialogs.seen.front();
    QCOMPARE(asked.filters.at(0).second, QStringLiteral("*.*"));
    QCOMPARE(asked.filters.at(1).first, QStringLiteral("Playlist Files (*.pl3)"));
    QCOMPARE(asked.selectedFilter, 1);
    QCOMPARE(asked.defaultSuffix, QString()); // until the first save-as
    QCOMPARE(f.playlist.Texts(),
             (QStringList{QStringLiteral("/m/one.wav"), QStringLiteral("/m/Two.MP3")}));
    QCOMPARE(f.Playing(), QStringLiteral("/m/one.wav"));
    QCOMPARE(f.LastCaption(), QStringLiteral("one.wav"));
    QCOMPARE(f.navigator.CurrentTrack(), 2); // unchanged: Next goes to the entry after it
    QVERIFY(f.commands.PlaylistFileKnown());
    QCOMPARE(f.file.PlaylistFileName(), pl3);
    QCOMPARE(f.buttons.last().at(0).toBool(), true);
}

void tst_O_S_File::openKeepsThePlaylistWhenTheFileIsBad_data() {
    // null: no file at all; "dir": a directory; "fifo": a FIFO nobody writes; "zero": a link
    // to the endless /dev/zero
    QTest::addColumn<QByteArray>("bytes");
    // A marker like the words named above: no answer is queued, so the dialog is cancelled.
    QTest::newRow("cancelled") << QByteArray("cancel");
    QTest::newRow("missing file") << QByteArray();
    // M3U text under a ".pl3" name is not accepted: the name chooses the format, and the header
    // then has no record width.
    QTest::newRow("damaged header") << QByteArray("#EXTM3U\n/a.mp3\n");
    // Not null, so unlike the missing file this one is created, with no bytes in it.
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("a directory") << QByteArray("dir");
    QTest::newRow("a FIFO") << QByteArray("fifo");
    QTest::newRow("a link to /dev/zero") << QByteArray("zero");
}

void tst_O_S_File::openKeepsThePlaylistWhenTheFileIsBad() {
    QFETCH(QByteArray, bytes);
    Files f;
    const QString pl3 = f.Path("bad.pl3");
    if (bytes == "dir") {
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("bad.pl3")));
    } else if (bytes == "fifo") {
        // Opening a FIFO for reading normally blocks until someone writes to it, so a plain open
        // would hang the test here.
        QCOMPARE(::mkfifo(QFile::encodeName(pl3).constData(), 0600), 0);
    } else if (bytes == "zero") {
        // This file never ends, so reading it whole would not return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pl3));
    } else if (!bytes.isNull() && bytes != "cancel") {
        Write(pl3, bytes);
    }
    if (bytes != "cancel") {
        f.dialogs.answers = {{pl3}};
    }
    // Set beforehand so that the last check means something: a failed or cancelled open must clear
    // the flag, and the next save then asks for a name.
    f.commands.SetPlaylistFileKnown(true);
    const QString before = f.Playing();
    f.file.OpenPlaylist();
    // The three entries are the ones the fixture starts with.
    QCOMPARE(f.playlist.Count(), 3);
    QCOMPARE(f.Playing(), before);
    QCOMPARE(f.Messages(),
             QStringList{QStringLiteral("error: An error occured during loading playlist")});
    QVERIFY(!f.commands.PlaylistFileKnown());
}

void tst_O_S_File::openReadsWhileTheWindowsGoOn() {
    Files f;
    const QString pl3 = f.Path("list.pl3");
    Write(pl3, " 14  /m/one.wav    /m/Two.MP3");
    f.dialogs.answers = {{pl3}};
    QSignalSpy searching(&f.trees, &TreeSearch::SearchingChanged);
    // The windows' events run while the file is read; the playlist is still the old one then,
    // and a second opening meanwhile is not started.
    bool sawTheWait = false;
    // Runs on each pass of the waiter. The old playlist has 3 entries and the new one 2, so the
    // count shows that the swap has not happened yet. The flag is set before the nested call,
    // since that call could reach this function again.
    f.waiter.onPass = [&] {
        if (f.trees.Searching() && f.playlist.Count() == 3 && !sawTheWait) {
            sawTheWait = true;
            f.file.OpenPlaylist();
        }
    };
    f.file.OpenPlaylist();
    QVERIFY(sawTheWait);
    // The nested opening gave up before it showed a dialog.
    QCOMPARE(f.dialogs.seen.size(), 1);
    QCOMPARE(f.playlist.Texts(),
             (QStringList{QStringLiteral("/m/one.wav"), QStringLiteral("/m/Two.MP3")}));
    // One change when the reading starts and one when it ends; a nested search would have added
    // more.
    QCOMPARE(searching.size(), 2);
    QVERIFY(!f.trees.Searching());
}

void tst_O_S_File::openingAFileWithoutRecordsEmptiesThePlaylist() {
    Files f;
    const QString pl3 = f.Path("empty.pl3");
    // A header without records is a valid file with nothing in it, unlike a file of 0 bytes, which
    // is an error. So the playlist is emptied and no message appears.
    Write(pl3, " 12  ");
    f.dialogs.answers = {{pl3}};
    f.file.OpenPlaylist();
    QCOMPARE(f.playlist.Count(), 0);
    QVERIFY(f.journal.starting(QStringLiteral("media:")).isEmpty()); // the player untouched
    QVERIFY(f.Messages().isEmpty());
}

void tst_O_S_File::saveAsksOnceThenWritesWithoutAsking() {
    Files f(QStringList{QStringLiteral("C:\\A.MP3"), QStringLiteral("C:\\MUSIC\\B.MP3")});
    const QString pl3 = f.Path("saved.pl3");
    f.dialogs.answers = {{pl3}};
    f.file.SavePlaylist();
    QCOMPARE(f.journal.starting(QStringLiteral("dialog")).size(), 1);
    QCOMPARE(f.dialogs.seen.back().defaultSuffix, QStringLiteral("pl3"));
    // 33 bytes are expected: the header of 5 and two records of 14.
    QCOMPARE(Read(pl3), QByteArray::fromHex("2031342020433a5c412e4d5033202020"
                                            "202020433a5c4d555349435c422e4d50"
                                            "33"));
    f.playlist.Append(QStringLiteral("/c.mp3"));
    f.file.SavePlaylist();
    QCOMPARE(f.journal.starting(QStringLiteral("dialog")).size(), 1); // no second question
    // The new path has 6 characters and the longest still has 14, so the width stays and the last
    // record is padded too: 5 + 3 * 14 = 47 bytes.
    QCOMPARE(Read(pl3).size(), 5 + 3 * 14);
    // From the first save-as on, the open dialog gives typed names ".pl3" too.
    f.file.OpenPlaylist();
    QCOMPARE(f.dialogs.seen.back().defaultSuffix, QStringLiteral("pl3"));
    // The only answer went to the first save.
    QVERIFY(f.Messages().size() == 1); // the cancelled open
}

void tst_O_S_File::saveAsOnAnEmptyPlaylist() {
    // The empty list is passed on purpose, because a fixture without arguments starts with three
    // tracks.
    Files f(QStringList{});
    f.file.SaveAsCommand();
    QCOMPARE(f.Messages(), QStringList{QStringLiteral("error: Error: No files in the playlist")});
    // The check for an empty playlist comes before the dialog.
    QVERIFY(f.journal.starting(QStringLiteral("dialog")).isEmpty());
    // A known file is written even when the playlist is empty: the 5-byte file.
    const QString pl3 = f.Path("known.pl3");
    f.playlist.Append(QStringLiteral("/a.mp3"));
    f.dialogs.answers = {{pl3}};
    f.file.SaveAsCommand();
    // Emptying the playlist directly leaves the file known, so the save below writes to it without
    // a dialog.
    f.playlist.DeleteAll();
    f.file.SavePlaylist();
    // With no path to measure, the header still gives a width of 12.
    QCOMPARE(Read(pl3), QByteArray(" 12  "));
}

void tst_O_S_File::cancelledSaveAsAsksTwice() {
    Files f;
    f.file.SaveAsCommand();
    // After the first cancel the command asks once more, then gives up. Each cancel brings its own
    // message, hence two of both.
    QCOMPARE(f.journal.starting(QStringLiteral("dialog")).size(), 2);
    QCOMPARE(f.Messages().size(), 2);
    QVERIFY(
        f.Messages().first().endsWith(QStringLiteral("An error occured during saving playlist")));
    QVERIFY(!f.commands.PlaylistFileKnown());
}

void tst_O_S_File::failedSaveKeepsTheOldFile() {
    Files f;
    const QString pl3 = f.Path("old.pl3");
    Write(pl3, " 12  /old.mp3     ");
    f.dialogs.answers = {{pl3}};
    // This becomes entry 3, counted from 0, behind the fixture's three.
    f.playlist.Append(QString(10000, QLatin1Char('x'))); // longer than the header can describe
    f.file.SaveAsCommand();
    // The save fails without touching the old bytes.
    QCOMPARE(Read(pl3), QByteArray(" 12  /old.mp3     "));
    // A failed write is reported once and, unlike a cancel, does not bring the dialog back.
    QCOMPARE(f.Messages(),
             QStringList{QStringLiteral("error: An error occured during saving playlist")});
    // A place that cannot be written: a directory stands where the file's directory should be.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("taken.pl3")));
    // Takes the overlong path out again, so that the next failure can come just from the target.
    f.playlist.DeleteAt(3);
    f.dialogs.answers = {{f.Path("taken.pl3")}};
    f.file.SaveAsCommand();
    QCOMPARE(f.Messages().size(), 2);
    QVERIFY(QFileInfo(f.Path("taken.pl3")).isDir());
    // Directories are left out of this list, so it shows that neither failed save left a temporary
    // file behind.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.pl3")});
}

void tst_O_S_File::newPlaylistMakesSaveAskAgain() {
    Files f;
    f.dialogs.answers = {{f.Path("a.pl3")}};
    f.file.SavePlaylist();
    f.commands.NewPlaylist();
    f.playlist.Append(QStringLiteral("/x.mp3"));
    f.file.SavePlaylist();
    // One dialog for each save. The second finds no answer left, and SavePlaylist does not ask
    // again after a cancel, as SaveAsCommand does.
    QCOMPARE(f.journal.starting(QStringLiteral("dialog")).size(), 2);
    f.commands.RemoveAll();
    QVERIFY(!f.commands.PlaylistFileKnown());
}

QTEST_GUILESS_MAIN(tst_O_S_File)
#include "tst_O_S_File.moc"
