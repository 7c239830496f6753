// Entries from outside the player: where they go, and what the player does with the first.
#include "../support/ControllerFixture.h"
#include "player/desktop/MediaOpener.h"
#include "player/playlist/O_S_File.h"
#include "player/playlist/TreeSearch.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The command line, a drop, the desktop's media controls.
void AddFromOutside(Player& p, const QStringList& paths, int position = -1) {
    // The default of -1 puts the entries at the end; a drop passes the row it fell on.
    p.commands.Add(paths, PlaylistCommands::Caption::FileName,
                   PlaylistCommands::LoadOrder::InsertThenLoad, position);
}

} // namespace

class tst_AddEntries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void intoAnEmptyPlaylistTheFirstPlays();
    void atTheEndOrWhereDropped_data();
    void atTheEndOrWhereDropped();
    void nothingToAddChangesNothing();
    void walkCollectsTheMp3FilesOfATree();
    void playlistFiles();
};

void tst_AddEntries::intoAnEmptyPlaylistTheFirstPlays() {
    Player p(QStringList{});
    // Leaves a track number that points at nothing in the empty playlist. The add must set it to
    // 0, not keep 5 or count on from it.
    p.navigator.SetCurrentTrack(5);
    AddFromOutside(p, {u"/m/a.mp3"_s, u"/m/b.mp3"_s});
    QCOMPARE(p.playlist.Texts(), (QStringList{u"/m/a.mp3"_s, u"/m/b.mp3"_s}));
    QCOMPARE(p.navigator.CurrentTrack(), 0);
    QCOMPARE(p.media.MediaPath(), u"/m/a.mp3"_s);
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Running));
    // Two entries went in, yet the buttons are signalled once, with true.
    QCOMPARE(p.buttons.count(), 1);
    QCOMPARE(p.buttons.last().at(0).toBool(), true);

    // AutoStart off: loaded, then stopped again, as for any load.
    Player quiet(QStringList{});
    // Has to be off before the add, because the add itself loads the first entry.
    quiet.navigator.SetAutoStart(false);
    AddFromOutside(quiet, {u"/m/a.mp3"_s});
    QCOMPARE(quiet.media.MediaPath(), u"/m/a.mp3"_s);
    QCOMPARE(quiet.media.PlayState(), int(MediaPlayer::Stopped));
}

void tst_AddEntries::atTheEndOrWhereDropped_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("currentTrack"); // it was 1, on "b"
    // Both -1 and a position beyond the three entries append, and the current track stays on 1.
    QTest::newRow("end") << -1 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"x"_s, u"y"_s} << 1;
    QTest::newRow("past the end") << 9 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"x"_s, u"y"_s} << 1;
    QTest::newRow("after the current track")
        << 2 << QStringList{u"a"_s, u"b"_s, u"x"_s, u"y"_s, u"c"_s} << 1;
    // Two entries go in at 1, in front of "b", so the current track becomes 1 + 2 = 3, which is
    // where "b" now stands. Without the shift, track 1 would be "x".
    QTest::newRow("before the current track: it moves with its entry")
        << 1 << QStringList{u"a"_s, u"x"_s, u"y"_s, u"b"_s, u"c"_s} << 3;
    QTest::newRow("at the top") << 0 << QStringList{u"x"_s, u"y"_s, u"a"_s, u"b"_s, u"c"_s} << 3;
}

void tst_AddEntries::atTheEndOrWhereDropped() {
    QFETCH(int, position);
    Player p({u"a"_s, u"b"_s, u"c"_s});
    p.navigator.LoadTrack(1);
    // Drops the SetMediaPath that LoadTrack(1) caused; otherwise the check below would find it and
    // fail.
    p.journal.entries.clear();
    AddFromOutside(p, {u"x"_s, u"y"_s}, position);
    QTEST(p.playlist.Texts(), "texts");
    QTEST(p.navigator.CurrentTrack(), "currentTrack");
    // The playing track goes on: nothing is loaded.
    QVERIFY(p.journal.starting(u"media: SetMediaPath"_s).isEmpty());
    QCOMPARE(p.media.MediaPath(), u"b"_s);
}

void tst_AddEntries::nothingToAddChangesNothing() {
    Player p(QStringList{});
    AddFromOutside(p, {});
    QCOMPARE(p.playlist.Count(), 0);
    // An empty list sends no button signal and leaves no journal line, although the playlist is
    // empty and a first entry would have been loaded.
    QCOMPARE(p.buttons.count(), 0);
    QVERIFY(p.journal.entries.isEmpty());
}

void tst_AddEntries::walkCollectsTheMp3FilesOfATree() {
    QTemporaryDir dir;
    // The endings differ in case to show that the match ignores it. The text file and the file in
    // the hidden folder must be left out.
    for (const QString& file : {u"b.mp3"_s, u"A.MP3"_s, u"notes.txt"_s, u"sub/c.Mp3"_s,
                                u"sub/deeper/d.mp3"_s, u".hidden/e.mp3"_s, u"z/f.mp3"_s}) {
        testfiles::Write(dir.filePath(file), "audio");
    }
    // A folder whose name ends like a track must not be listed as one.
    QVERIFY(QDir(dir.path()).mkpath(u"dir.mp3"_s));
    // A link to a file counts as a file of its own and is listed under the link's name.
    QVERIFY(QFile::link(dir.filePath(u"b.mp3"_s), dir.filePath(u"link.mp3"_s)));
    // A link to a folder is not followed. If it were, c.Mp3 and d.mp3 would appear a second time
    // under "looped".
    QVERIFY(QFile::link(dir.filePath(u"sub"_s), dir.filePath(u"looped"_s)));
    const QString root = dir.path();
    // The order is compared as well: the files of the root, then those of sub, sub/deeper and z.
    QCOMPARE(
        TreeSearch::CollectMp3Files(root).files,
        (QStringList{root + u"/A.MP3"_s, root + u"/b.mp3"_s, root + u"/link.mp3"_s,
                     root + u"/sub/c.Mp3"_s, root + u"/sub/deeper/d.mp3"_s, root + u"/z/f.mp3"_s}));
    // A root that does not exist gives an empty list.
    QVERIFY(TreeSearch::CollectMp3Files(dir.filePath(u"none"_s)).files.isEmpty());
}

void tst_AddEntries::playlistFiles() {
    QTemporaryDir dir;
    // The "#" line is skipped, a.mp3 is resolved against the folder of the playlist, and the web
    // address goes to the refused list. No a.mp3 is ever created, so an entry is taken without its
    // file being there.
    const QString m3u =
        testfiles::Write(dir.filePath(u"list.m3u"_s), "#EXTM3U\na.mp3\nhttp://radio/s\n");
    const MediaOpener::PlaylistContents contents = MediaOpener::ReadPlaylistFile(m3u);
    QVERIFY(contents.read);
    QCOMPARE(contents.entries, QStringList{dir.filePath(u"a.mp3"_s)});
    QCOMPARE(contents.refused, QStringList{u"http://radio/s"_s});

    const MediaOpener::PlaylistContents missing =
        MediaOpener::ReadPlaylistFile(dir.filePath(u"gone.m3u8"_s));
    // A file that cannot be opened has read false and an error text, which tells it apart from a
    // playlist with no entries.
    QVERIFY(!missing.read);
    QVERIFY(!missing.error.isEmpty());

    const QString pl3 = dir.filePath(u"list.pl3"_s);
    // Written and read back: full paths return unchanged and in the same order.
    QVERIFY(O_S_File::WritePlaylist(pl3, {u"/m/one.mp3"_s, u"/m/two.mp3"_s}));
    QCOMPARE(MediaOpener::ReadPlaylistFile(pl3).entries,
             (QStringList{u"/m/one.mp3"_s, u"/m/two.mp3"_s}));
    // The ending alone is not enough: a .pl3 file holding a single "x" is reported as not read.
    const MediaOpener::PlaylistContents notAPlaylist =
        MediaOpener::ReadPlaylistFile(testfiles::Write(dir.filePath(u"bad.pl3"_s), "x"));
    QVERIFY(!notAPlaylist.read);
}

QTEST_GUILESS_MAIN(tst_AddEntries)
#include "tst_AddEntries.moc"
