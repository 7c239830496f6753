/*
 * Turns lists of entries into playlist bytes and back and compares the results exactly. A file is
 * a five-byte header holding a decimal record length, followed by records of that length padded
 * with blanks. The writing table runs each row in both directions, while the reading table adds
 * headers and records in looser forms that Parse also takes. The last test carries raw path bytes
 * through PathFromBytes and PathToBytes, then through Parse and Format, so that names in no valid
 * encoding are covered too.
 */
#include "../support/Texts.h"
#include "player/core/paths/PathBytes.h"
#include "player/playlist/PlaylistFile.h"

#include <QTest>

// The ".pl3" format byte for byte.
class tst_PlaylistFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writes_data();
    void writes();
    void reads_data();
    void reads();
    void damagedHeadersAreNoPlaylist_data();
    void damagedHeadersAreNoPlaylist();
    void entryTooLongForTheHeaderIsRefused();
    void bytesOfAnyPathSurvive_data();
    void bytesOfAnyPathSurvive();
};

namespace {

const QByteArray kExample = QByteArray::fromHex("2031342020433a5c412e4d5033202020"
                                                "202020433a5c4d555349435c422e4d50"
                                                "33");

} // namespace

void tst_PlaylistFile::writes_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    // The longer name has 14 bytes, so both records take 14 and the file has 5 + 2 * 14 = 33.
    QTest::newRow("the 33-byte example") << Texts({"C:\\A.MP3", "C:\\MUSIC\\B.MP3"}) << kExample;
    QTest::newRow("empty playlist") << QStringList() << QByteArray(" 12  ");
    // The first name fills its 12 bytes exactly, so no blank parts it from the next record; the
    // 5-byte name gets 7 blanks.
    QTest::newRow("at least 12") << Texts({"/a/b/cd.mp3x", "/a.mp"})
                                 << QByteArray(" 12  /a/b/cd.mp3x/a.mp       ");
    // L counts the bytes of the UTF-8 name, not its characters.
    QTest::newRow("utf-8") << Texts({"/M\xC3\xBCsik/\xC3\xA9t\xC3\xA9.mp3"})
                           << QByteArray(" 17  /M\xC3\xBCsik/\xC3\xA9t\xC3\xA9.mp3");
    // Four digits after the leading blank use up the whole header, so the first name follows with
    // no blank between.
    QTest::newRow("a thousand") << QStringList{QString(1000, QLatin1Char('x'))}
                                << QByteArray(" 1000") + QByteArray(1000, 'x');
}

void tst_PlaylistFile::writes() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, bytes);
    QCOMPARE(PlaylistFile::Format(entries), std::optional<QByteArray>(bytes));
    QCOMPARE(PlaylistFile::Parse(bytes), std::optional<QStringList>(entries));
}

void tst_PlaylistFile::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    const QByteArray records("C:\\A.MP3      C:\\MUSIC\\B.MP3");
    // The length is found wherever the digits stand within the five bytes; this row and the next
    // two differ only in that.
    QTest::newRow("header blank first")
        << QByteArray(" 14  ") + records << Texts({"C:\\A.MP3", "C:\\MUSIC\\B.MP3"});
    QTest::newRow("two blanks first")
        << QByteArray("  14 ") + records << Texts({"C:\\A.MP3", "C:\\MUSIC\\B.MP3"});
    QTest::newRow("digits first") << QByteArray("14   ") + records
                                  << Texts({"C:\\A.MP3", "C:\\MUSIC\\B.MP3"});
    // Only the blanks at the end are padding. The 11 characters of the name keep the blank inside
    // them, and 3 blanks fill the record to 14.
    QTest::newRow("trailing blanks go")
        << QByteArray(" 14  /a.mp3 ends   ") << Texts({"/a.mp3 ends"});
    QTest::newRow("a record of NUL is skipped")
        << QByteArray(" 12  /a.mp3      ") + QByteArray(12, '\0') + QByteArray("/b.mp3      ")
        << Texts({"/a.mp3", "/b.mp3"});
    // Unlike a record of NUL, a blank record still counts and gives an entry with no text.
    QTest::newRow("blanks only give an empty entry")
        << QByteArray(" 12  ") + QByteArray(12, ' ') << QStringList{QString()};
    QTest::newRow("partial last record")
        << QByteArray(" 12  /a.mp3      /b.m") << Texts({"/a.mp3", "/b.m"});
    QTest::newRow("header alone") << QByteArray(" 12  ") << QStringList();
    // Three bytes with digits are enough for an empty playlist, whereas a file of no bytes is
    // refused below.
    QTest::newRow("short header") << QByteArray(" 12") << QStringList();
}

void tst_PlaylistFile::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QCOMPARE(PlaylistFile::Parse(bytes), std::optional<QStringList>(entries));
}

void tst_PlaylistFile::damagedHeadersAreNoPlaylist_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("no digits") << QByteArray("#EXTM3U\n/a.mp3\n");
    // Records of length 0 would never advance through the file, so this length is refused although
    // it is a number.
    QTest::newRow("length zero") << QByteArray(" 0   /a.mp3");
    QTest::newRow("blanks only") << QByteArray("     /a.mp3");
}

void tst_PlaylistFile::damagedHeadersAreNoPlaylist() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(PlaylistFile::Parse(bytes), std::nullopt);
}

void tst_PlaylistFile::entryTooLongForTheHeaderIsRefused() {
    // With its leading blank the header has room for four digits, so 9999 is the longest record.
    // One entry of 10000 bytes refuses the whole list, even though the other entry would fit.
    QVERIFY(PlaylistFile::Format({QString(9999, QLatin1Char('x'))}));
    QCOMPARE(PlaylistFile::Format({QStringLiteral("/a.mp3"), QString(10000, QLatin1Char('x'))}),
             std::nullopt);
}

void tst_PlaylistFile::bytesOfAnyPathSurvive_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QByteArray("/music/a.mp3");
    QTest::newRow("utf-8") << QByteArray("/M\xC3\xBCsik/\xF0\x9F\x8E\xB5.mp3");
    QTest::newRow("single-byte code page") << QByteArray("/M\xFCsik/Caf\xE9.mp3");
    QTest::newRow("cut-off utf-8") << QByteArray("/a\xC3");
    // A valid two-byte character stands on either side of a lone byte, so neither a pure UTF-8 nor
    // a pure single-byte reading covers the name.
    QTest::newRow("mixed") << QByteArray("/\xC3\xA9\xE9\xC3\xA9");
    // Qt's decoders take it for a byte order mark and drop it.
    QTest::newRow("U+FEFF inside") << QByteArray("/a\xEF\xBB\xBF.mp3");
}

void tst_PlaylistFile::bytesOfAnyPathSurvive() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(PathToBytes(PathFromBytes(bytes)), bytes);
    // A file of the single-byte form is read and written unchanged.
    const qsizetype length = std::max<qsizetype>(12, bytes.size());
    const QByteArray file =
        (" " + QByteArray::number(length)).leftJustified(5, ' ') + bytes.leftJustified(length, ' ');
    const std::optional<QStringList> entries = PlaylistFile::Parse(file);
    QVERIFY(entries);
    QCOMPARE(PlaylistFile::Format(*entries), std::optional<QByteArray>(file));
}

QTEST_APPLESS_MAIN(tst_PlaylistFile)
#include "tst_PlaylistFile.moc"
