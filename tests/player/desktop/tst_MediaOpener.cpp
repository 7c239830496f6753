// Opening from outside: the order of entries, and one message for whatever did not open.
#include "player/desktop/MediaOpener.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = PlayerCommandLine::Kind;

class tst_MediaOpener : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entriesKeepTheOrderGiven();
    void whatDidNotOpenIsToldOnce();
    void droppedUrls();
};

void tst_MediaOpener::entriesKeepTheOrderGiven() {
    // Expand gets the folder walk and the playlist reader as functions, so the made-up paths need
    // no files on disk. These lists show what each function was asked for.
    QStringList walked;
    QStringList read;
    const MediaOpener::Result result = MediaOpener::Expand(
        {{u"/m/first.mp3"_s, Kind::File},
         {u"/m/tree"_s, Kind::Directory},
         {u"/m/list.m3u"_s, Kind::Playlist},
         {u"/m/last.wav"_s, Kind::File}},
        [&](const QString& directory) {
            walked << directory;
            return QStringList{directory + u"/A.MP3"_s, directory + u"/sub/B.MP3"_s};
        },
        [&](const QString& playlist) {
            read << playlist;
            return MediaOpener::PlaylistContents{.read = true,
                                                 .error = {},
                                                 .entries = {u"/x/1.mp3"_s, u"/x/2.mp3"_s},
                                                 .refused = {}};
        });
    // A folder or playlist is replaced by its contents at its own place: the two tracks of the
    // tree come between first.mp3 and the playlist's tracks, and last.wav stays last.
    QCOMPARE(result.entries,
             (QStringList{u"/m/first.mp3"_s, u"/m/tree/A.MP3"_s, u"/m/tree/sub/B.MP3"_s,
                          u"/x/1.mp3"_s, u"/x/2.mp3"_s, u"/m/last.wav"_s}));
    // Each function was called once, and only for an item of its kind; plain files pass through
    // without either.
    QCOMPARE(walked, QStringList{u"/m/tree"_s});
    QCOMPARE(read, QStringList{u"/m/list.m3u"_s});
    // An empty message means there is nothing to tell the user.
    QCOMPARE(result.message, QString());
}

void tst_MediaOpener::whatDidNotOpenIsToldOnce() {
    const MediaOpener::Result result = MediaOpener::Expand(
        {{u"/m/gone.mp3"_s, Kind::Missing},
         {u"/m/a.mp3"_s, Kind::File},
         {u"http://h/s.mp3"_s, Kind::Remote},
         {u"/m/radio.m3u"_s, Kind::Playlist},
         {u"/m/broken.pl3"_s, Kind::Playlist}},
        [](const QString&) { return QStringList{}; },
        [](const QString& playlist) {
            // One playlist fails as a whole, while the other is read but has an entry that cannot
            // be played. The two cases are reported under different headings.
            if (playlist.endsWith(u".pl3"_s)) {
                return MediaOpener::PlaylistContents{
                    .read = false, .error = u"Permission denied"_s, .entries = {}, .refused = {}};
            }
            return MediaOpener::PlaylistContents{.read = true,
                                                 .error = {},
                                                 .entries = {u"/m/b.mp3"_s},
                                                 .refused = {u"http://radio/stream"_s}};
        });
    // What failed does not hold up the rest: a.mp3 and the playable entry of radio.m3u still go
    // in.
    QCOMPARE(result.entries, (QStringList{u"/m/a.mp3"_s, u"/m/b.mp3"_s}));
    // Failures are grouped by reason, not by the order of the items: missing, not local,
    // unreadable, with an empty line between groups. The stream found inside radio.m3u is listed
    // together with the remote item given directly, and the unreadable playlist carries its own
    // error text.
    QCOMPARE(result.message, u"This file or folder does not exist:\n/m/gone.mp3\n\n"
                             "Only files on this computer can be played, not:\n"
                             "http://h/s.mp3\nhttp://radio/stream\n\n"
                             "This playlist could not be read:\n"
                             "/m/broken.pl3: Permission denied"_s);
}

void tst_MediaOpener::droppedUrls() {
    QTemporaryDir dir;
    // Real files are needed, because what a local URL is depends on what lies on disk.
    const QString song = testfiles::Write(dir.filePath(u"a song.mp3"_s), "audio");
    // The capitals check that a playlist is recognised by its suffix in either case.
    const QString list = testfiles::Write(dir.filePath(u"list.M3U8"_s), "/a.mp3\n");
    const QList<PlayerCommandLine::Item> items = MediaOpener::ClassifyUrls(
        {QUrl::fromLocalFile(song), QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(list),
         QUrl(u"https://example.org/b.mp3"_s), QUrl::fromLocalFile(dir.filePath(u"none"_s))});
    // Local URLs come back as plain paths, while the remote one keeps its full address so that it
    // can be named in the message. "none" was never created, hence Missing; the order of the drop
    // is kept.
    QCOMPARE(items, (QList<PlayerCommandLine::Item>{{song, Kind::File},
                                                    {dir.path(), Kind::Directory},
                                                    {list, Kind::Playlist},
                                                    {u"https://example.org/b.mp3"_s, Kind::Remote},
                                                    {dir.filePath(u"none"_s), Kind::Missing}}));
}

QTEST_GUILESS_MAIN(tst_MediaOpener)
#include "tst_MediaOpener.moc"
