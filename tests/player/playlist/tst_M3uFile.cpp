// M3U playlists from other players, and the ones the player writes.
#include "common/TagRecord.h"
#include "player/core/paths/PathBytes.h"
#include "player/playlist/M3uFile.h"
#include "tests/support/TagBytes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the nested enum be a test column, stored by addColumn and fetched again by QFETCH.
Q_DECLARE_METATYPE(M3uFile::Encoding)

namespace {

// The folder that relative names are resolved against. Parse gets its bytes from the test, so the
// folder need not exist.
const QString kFolder = u"/music/lists"_s;

QStringList Paths(const QList<M3uEntry>& entries) {
    QStringList paths;
    for (const M3uEntry& entry : entries) {
        paths << entry.path;
    }
    return paths;
}

// Puts the tag block behind the audio bytes, because ID3v1 is looked for in the last 128 bytes of
// a file. The block's size is passed along since the fields can hold NUL bytes, which would end a
// plain C string early.
QByteArray Mp3WithTag(const char* artist, const char* title) {
    common::TagRecord record;
    record.artist = artist;
    record.title = title;
    const std::string block = common::BuildTagBlock(record);
    return testfiles::AudioBytes(400) + QByteArray(block.data(), qsizetype(block.size()));
}

} // namespace

class tst_M3uFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsePaths_data();
    void parsePaths();
    void parseExtInf_data();
    void parseExtInf();
    void refusesWhatIsNoLocalFile();
    void format();
    void entryTitleFromTheTag_data();
    void entryTitleFromTheTag();
    void entryTitleByTagSource_data();
    void entryTitleByTagSource();
    void writeThenReadGivesTheEntriesBack();
    void readChoosesTheEncodingByName();
    void failedWritesLeaveTheOldFile();
};

void tst_M3uFile::parsePaths_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<M3uFile::Encoding>("encoding");
    QTest::addColumn<QStringList>("paths");
    const auto guess = M3uFile::Encoding::Utf8OrWindows1252;
    QTest::newRow("absolute") << QByteArray("#EXTM3U\n/a/one.mp3\n/b/two.wav\n") << guess
                              << QStringList{u"/a/one.mp3"_s, u"/b/two.wav"_s};
    // The header is optional, and a last line without a line break still counts as an entry.
    QTest::newRow("no header") << QByteArray("/a/one.mp3") << guess << QStringList{u"/a/one.mp3"_s};
    // The results are cleaned paths: "../up.mp3" against /music/lists gives /music/up.mp3, and
    // "./here.mp3" loses its dot.
    QTest::newRow("relative to the playlist's folder")
        << QByteArray("one.mp3\nsub/two.mp3\n../up.mp3\n./here.mp3\n") << guess
        << QStringList{u"/music/lists/one.mp3"_s, u"/music/lists/sub/two.mp3"_s, u"/music/up.mp3"_s,
                       u"/music/lists/here.mp3"_s};
    // A line of two blanks counts as blank too; taken as a name it would give an entry for the
    // folder.
    QTest::newRow("comments and blank lines skipped")
        << QByteArray("#EXTM3U\n\n# saved by hand\n#EXTVLCOPT:start-time=3\n  \n/a.mp3\n") << guess
        << QStringList{u"/a.mp3"_s};
    // Blanks and the carriage return go from the ends of a line, while the blank inside "/a b.mp3"
    // belongs to the name and stays.
    QTest::newRow("CRLF and blanks around") << QByteArray("#EXTM3U\r\n  /a b.mp3  \r\n/c.mp3\r\n")
                                            << guess << QStringList{u"/a b.mp3"_s, u"/c.mp3"_s};
    // An empty host and "localhost" both mean this machine, and the scheme is matched in either
    // case. The escapes %C3%B6 are two bytes that together make one letter.
    QTest::newRow("file URIs decoded")
        << QByteArray("file:///m/a%20b.mp3\nfile://localhost/m/c.mp3\nFILE:///m/Bj%C3%B6rk.mp3\n")
        << guess << QStringList{u"/m/a b.mp3"_s, u"/m/c.mp3"_s, u"/m/Björk.mp3"_s};
    QTest::newRow("valid UTF-8 .m3u")
        << QByteArray("/m/Bj\xC3\xB6rk.mp3\n") << guess << QStringList{u"/m/Björk.mp3"_s};
    // The bytes name the file; Windows-1252 is only for the titles.
    QTest::newRow(".m3u not UTF-8: its bytes")
        << QByteArray("/m/Bj\xF6rk \x96 J\xF3ga.mp3\n/m/\xC3\xA9t\xC3\xA9.mp3\n") << guess
        << QStringList{PathFromBytes("/m/Bj\xF6rk \x96 J\xF3ga.mp3"), u"/m/été.mp3"_s};
    // An escape stands for a byte, not a character: %E9 becomes the single byte E9, which is not
    // valid UTF-8, and the path must still carry it so that the file can be found. The second URI
    // has the same byte unescaped and must end the same way.
    QTest::newRow("URI bytes, in either encoding")
        << QByteArray("file:///m/lat%E9.mp3\nfile:///m/\xE9t\xE9.mp3\n") << guess
        << QStringList{PathFromBytes("/m/lat\xE9.mp3"), PathFromBytes("/m/\xE9t\xE9.mp3")};
    // The escape is plain ASCII in the file, so it passes the UTF-8 decoding unharmed and yields
    // the byte E9 afterwards. An unescaped bad byte does not survive in a .m3u8, as the row with
    // U+FFFD shows.
    QTest::newRow("URI bytes in a .m3u8")
        << QByteArray("file:///m/lat%E9.mp3\n") << M3uFile::Encoding::Utf8
        << QStringList{PathFromBytes("/m/lat\xE9.mp3")};
    // The array holds NUL bytes, so its length is given: 27 bytes for the first line and 15 for
    // the second make 42. Without it the array would end at the raw NUL. In the same way 14 covers
    // the whole second path.
    QTest::newRow("a NUL stays in the path for the playlist to refuse")
        << QByteArray("file:///m/notes.txt%00.mp3\n/m/raw\0nul.mp3\n", 42) << guess
        << QStringList{u"/m/notes.txt\0.mp3"_s, QString::fromUtf8("/m/raw\0nul.mp3", 14)};
    // If the mark stayed, the first line would not begin with "#" and would be taken for a
    // relative name.
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF#EXTM3U\n/m/\xC3\xA9t\xC3\xA9.mp3\n") << guess
        << QStringList{u"/m/été.mp3"_s};
    QTest::newRow(".m3u8 is UTF-8 even when a byte is not")
        << QByteArray("/m/Bj\xF6rk.mp3\n") << M3uFile::Encoding::Utf8
        << QStringList{u"/m/Bj\uFFFDrk.mp3"_s};
    // "C:" is not read as a URI scheme and the backslashes are not separators, so the whole line
    // is one file name inside the playlist's folder.
    QTest::newRow("a drive letter is a relative name here")
        << QByteArray("C:\\Music\\a.mp3\n") << guess
        << QStringList{u"/music/lists/C:\\Music\\a.mp3"_s};
}

void tst_M3uFile::parsePaths() {
    QFETCH(QByteArray, bytes);
    QFETCH(M3uFile::Encoding, encoding);
    QFETCH(QStringList, paths);
    const M3uFile::Contents contents = M3uFile::Parse(bytes, kFolder, encoding);
    QCOMPARE(Paths(contents.entries), paths);
    // None of the rows has a line to refuse. That includes the NUL row: Parse passes such a path
    // on as an entry.
    QVERIFY(contents.refused.isEmpty());
}

void tst_M3uFile::parseExtInf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("length and title") << QByteArray("#EXTM3U\n#EXTINF:215,Artist - Title\n/a.mp3\n")
                                      << QList<int>{215} << QStringList{u"Artist - Title"_s};
    QTest::newRow("unknown length") << QByteArray("#EXTINF:-1,Only Title\n/a.mp3\n")
                                    << QList<int>{-1} << QStringList{u"Only Title"_s};
    // The length is rounded, not cut: 12.6 gives 13. The first comma ends the length, and later
    // commas belong to the title.
    QTest::newRow("fractional length, commas in the title")
        << QByteArray("#EXTINF:12.6,A, B - C\n/a.mp3\n") << QList<int>{13}
        << QStringList{u"A, B - C"_s};
    // The number ends at the blank before the attributes, and the title starts after the comma
    // that follows them.
    QTest::newRow("attributes after the length")
        << QByteArray("#EXTINF:-1 tvg-id=\"x\" group-title=\"y\",Named\n/a.mp3\n") << QList<int>{-1}
        << QStringList{u"Named"_s};
    // A length that is no number counts as unknown, -1, and without a comma the title is empty.
    // The path is still taken.
    QTest::newRow("no comma, no number")
        << QByteArray("#EXTINF:abc\n/a.mp3\n") << QList<int>{-1} << QStringList{QString()};
    // The description is used up by /a.mp3, so /b.mp3 gets -1 and no title. The last #EXTINF has
    // no path after it and makes no entry.
    QTest::newRow("describes only the next path")
        << QByteArray("#EXTINF:10,First\n/a.mp3\n/b.mp3\n#EXTINF:20,Dangling\n")
        << QList<int>{10, -1} << QStringList{u"First"_s, QString()};
    QTest::newRow("a later #EXTINF replaces an earlier one")
        << QByteArray("#EXTINF:10,Old\n#EXTINF:20,New\n/a.mp3\n") << QList<int>{20}
        << QStringList{u"New"_s};
}

void tst_M3uFile::parseExtInf() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, lengths);
    QFETCH(QStringList, titles);
    const M3uFile::Contents contents =
        M3uFile::Parse(bytes, kFolder, M3uFile::Encoding::Utf8OrWindows1252);
    // A failed comparison leaves the function here, so the loop below cannot index past the
    // entries.
    QCOMPARE(contents.entries.size(), lengths.size());
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        QCOMPARE(contents.entries[i].length, lengths[i]);
        QCOMPARE(contents.entries[i].title, titles[i]);
    }
}

void tst_M3uFile::refusesWhatIsNoLocalFile() {
    // One local path stands among six lines to refuse: web and smb addresses, a file URI with a
    // foreign host, one with no path, and a bare ":x". A refused line does not stop the parsing,
    // as /a.mp3 comes after the first of them.
    const QByteArray bytes = "#EXTINF:100,Radio\nhttp://radio.example/stream\n/a.mp3\n"
                             "https://example.org/b.mp3\nfile://server/share/c.mp3\n"
                             "smb://nas/d.mp3\nfile://localhost\n:x\n";
    const M3uFile::Contents contents =
        M3uFile::Parse(bytes, kFolder, M3uFile::Encoding::Utf8OrWindows1252);
    QCOMPARE(Paths(contents.entries), QStringList{u"/a.mp3"_s});
    // The stream's description does not pass on to the next file.
    QCOMPARE(contents.entries[0].title, QString());
    // Refused lines come back as they were written and in file order, apart from the entries.
    QCOMPARE(contents.refused,
             (QStringList{u"http://radio.example/stream"_s, u"https://example.org/b.mp3"_s,
                          u"file://server/share/c.mp3"_s, u"smb://nas/d.mp3"_s,
                          u"file://localhost"_s, u":x"_s}));
}

void tst_M3uFile::format() {
    // The four entries cover the special cases of writing. A line break in a path would split it
    // into two lines, so that path becomes a file URI with %0A. In a title, CR and LF each become
    // a blank, hence the two blanks in "two  lines". The length -7 is written as -1, and an empty
    // title leaves the comma in place. "/m/#1 hit.mp3" can stay plain since its line begins with a
    // slash, not "#".
    const QList<M3uEntry> entries{{u"/m/Björk - Jóga.mp3"_s, 305, u"Björk - Jóga"_s},
                                  {u"/m/untagged.wav"_s, -1, u"untagged"_s},
                                  {u"/m/odd\nname.mp3"_s, -1, u"two\r\nlines"_s},
                                  {u"/m/#1 hit.mp3"_s, -7, QString()}};
    QCOMPARE(M3uFile::Format(entries), QByteArray("#EXTM3U\n"
                                                  "#EXTINF:305,Bj\xC3\xB6rk - J\xC3\xB3ga\n"
                                                  "/m/Bj\xC3\xB6rk - J\xC3\xB3ga.mp3\n"
                                                  "#EXTINF:-1,untagged\n"
                                                  "/m/untagged.wav\n"
                                                  "#EXTINF:-1,two  lines\n"
                                                  "file:///m/odd%0Aname.mp3\n"
                                                  "#EXTINF:-1,\n"
                                                  "/m/#1 hit.mp3\n"));
    // An empty list still gives the header line.
    QCOMPARE(M3uFile::Format({}), QByteArray("#EXTM3U\n"));
}

void tst_M3uFile::entryTitleFromTheTag_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::newRow("artist and title") << Mp3WithTag("Artist", "Title") << u"Artist - Title"_s;
    // With one field empty the other stands alone, without the " - " between them.
    QTest::newRow("title only") << Mp3WithTag("", "Title") << u"Title"_s;
    QTest::newRow("artist only") << Mp3WithTag("Artist", "") << u"Artist"_s;
    // The tag bytes F6 and F3 are read as Windows-1252 and give ö and ó.
    QTest::newRow("Windows-1252 tag text")
        << Mp3WithTag("Bj\xF6rk", "J\xF3ga") << u"Björk - Jóga"_s;
    // A tag with both fields empty counts as no title. Just the last suffix is dropped from the
    // name: "Some.Song.mp3" gives "Some.Song", not "Some".
    QTest::newRow("empty tag: the file's name") << Mp3WithTag("", "") << u"Some.Song"_s;
    QTest::newRow("no tag: the file's name") << testfiles::AudioBytes(400) << u"Some.Song"_s;
    // The tag is built by hand to fill the fields with NULs: 3 bytes of "TAG", 30 of title, 30 of
    // artist and 65 blanks for the rest make 128. The title must end at its first NUL, or the
    // padding would show up in it.
    QTest::newRow("NUL-padded fields")
        << testfiles::AudioBytes(400) + QByteArray("TAG") + QByteArray("T\0\0", 3) +
               QByteArray(27, '\0') + QByteArray("A") + QByteArray(29, '\0') + QByteArray(65, ' ')
        << u"A - T"_s;
}

void tst_M3uFile::entryTitleFromTheTag() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = testfiles::Write(dir.filePath(u"Some.Song.mp3"_s), bytes);
    const M3uEntry entry = M3uFile::EntryFor(path);
    QCOMPARE(entry.path, path);
    // EntryFor does not measure the file: unless the caller passes a length, it stays -1, unknown.
    QCOMPARE(entry.length, -1);
    QCOMPARE(entry.title, title);
}

void tst_M3uFile::entryTitleByTagSource_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("source"); // common::TagSource
    QTest::addColumn<QString>("title");
    using common::TagSource;
    // The two tags are in different scripts, so the title alone tells which one was read. ID3v2
    // stands at the front of the file and ID3v1 at the end, so one file can hold both.
    const QByteArray id3v2 = tagbytes::Id3v2(
        3, {{"TPE1", tagbytes::Text(u"Кино"_s)}, {"TIT2", tagbytes::Text(u"Группа крови"_s)}});
    const QByteArray both = id3v2 + Mp3WithTag("Kino", "Gruppa");
    QTest::newRow("both, ID3v1 only") << both << int(TagSource::Id3v1Only) << u"Kino - Gruppa"_s;
    QTest::newRow("both, ID3v2 first")
        << both << int(TagSource::Id3v2First) << u"Кино - Группа крови"_s;
    QTest::newRow("both, ID3v1 first") << both << int(TagSource::Id3v1First) << u"Kino - Gruppa"_s;
    const QByteArray only = id3v2 + testfiles::AudioBytes(400);
    // "Only" has no fallback: without an ID3v1 tag the title comes from the file name, although an
    // ID3v2 tag is there. "First" does fall back, as the next row shows.
    QTest::newRow("ID3v2 only, ID3v1 only") << only << int(TagSource::Id3v1Only) << u"Some.Song"_s;
    QTest::newRow("ID3v2 only, ID3v1 first")
        << only << int(TagSource::Id3v1First) << u"Кино - Группа крови"_s;
}

void tst_M3uFile::entryTitleByTagSource() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, source);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = testfiles::Write(dir.filePath(u"Some.Song.mp3"_s), bytes);
    // The column holds an int, so it is cast back to the enum here.
    const TagReading reading{static_cast<common::TagSource>(source), {}};
    // The length comes before the tag reading in the arguments, so the default -1 has to be
    // written out.
    QCOMPARE(M3uFile::EntryFor(path, -1, reading).title, title);
}

void tst_M3uFile::writeThenReadGivesTheEntriesBack() {
    QTemporaryDir dir;
    // Each entry could be damaged on the way: non-ASCII text, a line break in the path, and blanks
    // next to the slash and the suffix. Those blanks are safe from trimming because they are not
    // at the ends of the line.
    const QList<M3uEntry> entries{{dir.filePath(u"Björk.mp3"_s), 12, u"Björk - Jóga"_s},
                                  {u"/elsewhere/odd\nname.mp3"_s, -1, u"odd"_s},
                                  {u"/elsewhere/ spaced .mp3"_s, 7, u"spaced"_s}};
    const QString fileName = dir.filePath(u"list.m3u8"_s);
    // Write returns the error text, so an empty string means success.
    QCOMPARE(M3uFile::Write(fileName, entries), QString());
    const M3uFile::ReadResult read = M3uFile::Read(fileName);
    QVERIFY(read.opened);
    QCOMPARE(read.contents.entries, entries);
    // Nothing else is left in the folder: the temporary file became the playlist.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.m3u8"_s});
}

void tst_M3uFile::readChoosesTheEncodingByName() {
    QTemporaryDir dir;
    // The same bytes are written under two names. F6 is not valid UTF-8, so the results differ:
    // ".M3U" keeps the byte, ".m3u8" turns it into U+FFFD. The capitals show that the suffix is
    // matched in either case, and the relative name is resolved against the playlist's own folder.
    const QByteArray bytes = "Bj\xF6rk.mp3\n";
    const M3uFile::ReadResult m3u =
        M3uFile::Read(testfiles::Write(dir.filePath(u"a.M3U"_s), bytes));
    QCOMPARE(Paths(m3u.contents.entries), QStringList{dir.filePath(PathFromBytes("Bj\xF6rk.mp3"))});
    const M3uFile::ReadResult m3u8 =
        M3uFile::Read(testfiles::Write(dir.filePath(u"a.m3u8"_s), bytes));
    QCOMPARE(Paths(m3u8.contents.entries), QStringList{dir.filePath(u"Bj\uFFFDrk.mp3"_s)});

    const M3uFile::ReadResult missing = M3uFile::Read(dir.filePath(u"none.m3u"_s));
    // A file that cannot be opened is told apart from an empty playlist by this flag, with the
    // reason in the error text.
    QVERIFY(!missing.opened);
    QVERIFY(!missing.error.isEmpty());

    QVERIFY(M3uFile::IsM3u(u"/x/List.M3U8"_s));
    QVERIFY(M3uFile::IsM3u(u"list.m3u"_s));
    QVERIFY(!M3uFile::IsM3u(u"list.pl3"_s));
    // The suffix counts, not the ending: a file named just "m3u" has no suffix.
    QVERIFY(!M3uFile::IsM3u(u"m3u"_s));
}

void tst_M3uFile::failedWritesLeaveTheOldFile() {
    QTemporaryDir dir;
    const QList<M3uEntry> entries{{u"/a.mp3"_s, -1, u"a"_s}};
    // A directory in the playlist's place cannot be replaced.
    QVERIFY(QDir(dir.path()).mkdir(u"taken.m3u8"_s));
    // A non-empty result is the error text. The directory must still be there afterwards.
    QVERIFY(!M3uFile::Write(dir.filePath(u"taken.m3u8"_s), entries).isEmpty());
    QVERIFY(QFileInfo(dir.filePath(u"taken.m3u8"_s)).isDir());
    // Nor can a playlist go into a folder that does not exist.
    QVERIFY(!M3uFile::Write(dir.filePath(u"none/list.m3u8"_s), entries).isEmpty());
    // The missing folder is not created as a side effect of the failed write.
    QVERIFY(!QFileInfo::exists(dir.filePath(u"none"_s)));

    // A successful write replaces the old contents whole.
    const QString fileName = testfiles::Write(dir.filePath(u"old.m3u8"_s), QByteArray(5000, 'x'));
    QCOMPARE(M3uFile::Write(fileName, entries), QString());
    // The new contents are 28 bytes over an old file of 5000, so a write in place that did not
    // shorten the file would leave thousands of "x" behind.
    QCOMPARE(testfiles::Read(fileName), QByteArray("#EXTM3U\n#EXTINF:-1,a\n/a.mp3\n"));
}

QTEST_GUILESS_MAIN(tst_M3uFile)
#include "tst_M3uFile.moc"
