// M3U files through the playlist file commands: offered by the dialogs, opened like ".pl3"
// files, saved with their titles.
#include "../support/ControllerFixture.h"
#include "../support/ScriptedFileDialogs.h"
#include "common/TagRecord.h"
#include "player/core/paths/PathBytes.h"
#include "player/playlist/O_S_File.h"
#include "player/playlist/TreeSearch.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Members are built in the order they are declared. The file commands take the dialogs and the
// tree search, so those two come first; the journal and the waiter they need belong to the Player
// base and exist already.
struct Files : Player {
    ScriptedFileDialogs dialogs{journal};
    TreeSearch trees{waiter};
    O_S_File file{commands, playlist, messages, dialogs, trees};
    QTemporaryDir dir;

    using Player::Player;
};

} // namespace

class tst_M3uPlaylists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDialogsOfferM3u();
    void openingAnM3uReplacesThePlaylist();
    void savingAsM3u8WritesTitles();
    void aPl3StaysExactlyAsItWas();
};

void tst_M3uPlaylists::theDialogsOfferM3u() {
    // No answers are scripted, so both dialogs count as cancelled; what they were asked is still
    // recorded in "seen".
    Files f;
    f.file.OpenPlaylist();
    (void)f.file.SavePlaylistAs();
    QCOMPARE(f.dialogs.seen.size(), 2u);
    for (const FileDialogs::Options& asked : f.dialogs.seen) {
        QCOMPARE(asked.filters.size(), 3u);
        QCOMPARE(asked.filters.at(1).first, u"Playlist Files (*.pl3)"_s);
        QCOMPARE(asked.filters.at(2).first, u"M3U Playlists (*.m3u;*.m3u8)"_s);
        QCOMPARE(asked.filters.at(2).second, u"*.m3u;*.m3u8"_s);
        // Filters count from 0, so 1 preselects ".pl3" even though M3U is offered.
        QCOMPARE(asked.selectedFilter, 1);
    }
}

void tst_M3uPlaylists::openingAnM3uReplacesThePlaylist() {
    Files f;
    // The stream line is dropped without a message, and the byte F6 must reach the path unchanged.
    // The relative name is resolved against the folder of the playlist.
    const QString m3u = testfiles::Write(f.dir.filePath(u"Mix.M3U"_s),
                                         "#EXTM3U\r\n#EXTINF:12,A - B\r\nsub/one.mp3\r\n"
                                         "http://radio.example/live\r\n/m/Bj\xF6rk.mp3\r\n");
    f.dialogs.answers = {{m3u}};
    f.file.OpenPlaylist();
    QCOMPARE(f.playlist.Texts(),
             (QStringList{f.dir.filePath(u"sub/one.mp3"_s), PathFromBytes("/m/Bj\xF6rk.mp3")}));
    QCOMPARE(f.Playing(), f.dir.filePath(u"sub/one.mp3"_s));
    // The M3U file is now the known file, so a later plain save goes to it.
    QVERIFY(f.commands.PlaylistFileKnown());
    QCOMPARE(f.file.PlaylistFileName(), m3u);
    QVERIFY(f.notices.isEmpty());
}

void tst_M3uPlaylists::savingAsM3u8WritesTitles() {
    // The tagged file needs a folder of its own: its path is passed to the constructor of Files,
    // before the folder inside Files exists.
    QTemporaryDir music;
    common::TagRecord record;
    record.artist = "Artist";
    record.title = "Title";
    const std::string tag = common::BuildTagBlock(record);
    const QString tagged =
        testfiles::Write(music.filePath(u"tagged.mp3"_s),
                         testfiles::AudioBytes(200) + QByteArray::fromStdString(tag));
    // The second track does not exist, so its title can come just from its name.
    Files f({tagged, u"/m/gone/Song.wav"_s});
    const QString m3u8 = f.dir.filePath(u"saved.m3u8"_s);
    f.dialogs.answers = {{m3u8}};
    f.file.SaveAsCommand();
    QVERIFY(f.notices.isEmpty());
    QCOMPARE(testfiles::Read(m3u8), "#EXTM3U\n#EXTINF:-1,Artist - Title\n" +
                                        QFile::encodeName(tagged) +
                                        "\n#EXTINF:-1,Song\n/m/gone/Song.wav\n");
    // Saved again without asking, to the same M3U file.
    f.playlist.Append(u"/m/third.mp3"_s);
    f.file.SavePlaylist();
    // The missing third file again gets its title from its name.
    QVERIFY(testfiles::Read(m3u8).endsWith("#EXTINF:-1,third\n/m/third.mp3\n"));
    QCOMPARE(f.dialogs.seen.size(), 1u);
}

void tst_M3uPlaylists::aPl3StaysExactlyAsItWas() {
    Files f({u"C:\\A.MP3"_s, u"C:\\MUSIC\\B.MP3"_s});
    const QString pl3 = f.dir.filePath(u"list.pl3"_s);
    QVERIFY(O_S_File::WritePlaylist(pl3, f.playlist.Texts()));
    // The header is 5 bytes, with the record width 14 taken from the longest path. "C:\A.MP3" has
    // 8 characters and is padded with 6 blanks; the second path fills its record exactly. Reading
    // must take the padding off again.
    QCOMPARE(testfiles::Read(pl3), QByteArray(" 14  C:\\A.MP3      C:\\MUSIC\\B.MP3"));
    QCOMPARE(O_S_File::ReadPlaylist(pl3), f.playlist.Texts());
}

QTEST_GUILESS_MAIN(tst_M3uPlaylists)
#include "tst_M3uPlaylists.moc"
