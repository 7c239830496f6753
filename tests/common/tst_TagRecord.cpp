/*
 * Checks how the 128-byte tag at the end of a song file is read, built and saved. Reading searches
 * the last 130 bytes for the marker in any mix of capitals and small letters; saving replaces a
 * record that begins exactly 128 bytes from the end and otherwise appends one. The file tests work
 * in a fixture of their own and compare raw bytes, so that a save is seen to leave the audio
 * before the tag unchanged. Retry settings are passed in, which lets the tests count pauses
 * instead of sitting through them.
 */
#include "TagFixture.h"

#include "common/File_IO.h"
#include "common/TagLayout.h"
#include "common/TagRecord.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using common::TagRecord;
using common::WriteTailResult;

namespace {

TagRecord Record(const char* title, const char* artist, const char* album = "",
                 const char* year = "", const char* comment = "") {
    return TagRecord{title, artist, album, year, comment};
}

// No pauses: the tests must not wait for a file that will never open.
common::WriteRetry NoWait(int attempts = 500) {
    return {.attempts = attempts, .yield = {}};
}

} // namespace

class tst_TagRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trimTrailingBlanks_data();
    void trimTrailingBlanks();
    void readFields_data();
    void readFields();
    void readFileTail();
    void unreadableFileReadsEmpty();
    void saveAppendsToUntaggedFile_data();
    void saveAppendsToUntaggedFile();
    void saveOverwritesTagInPlace_data();
    void saveOverwritesTagInPlace();
    void blockCutsAndPadsFields();
    void stranglyPlacedMarkerIsNeverOverwritten();
    void unwritableFileGivesUpAfterTheAttempts();
    void retryYieldsBetweenAttempts();
    void filesOver4GiB();
};

void tst_TagRecord::trimTrailingBlanks_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("blanks only") << QByteArray("   ") << QByteArray();
    QTest::newRow("trailing") << QByteArray("ab  ") << QByteArray("ab");
    QTest::newRow("leading kept") << QByteArray("  ab") << QByteArray("  ab");
    // The lengths are given because the text holds a NUL, at which a plain literal would be cut.
    // Only the blank after it goes: four bytes become three.
    QTest::newRow("nul is not a blank") << QByteArray("ab\0 ", 4) << QByteArray("ab\0", 3);
}

void tst_TagRecord::trimTrailingBlanks() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QCOMPARE(QByteArray::fromStdString(common::TrimTrailingBlanks(text.toStdString())), trimmed);
}

void tst_TagRecord::readFields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("artist");

    const QByteArray audio = TagFixture::audio(500);
    QTest::newRow("proper tag") << audio + TagFixture::record("TAG", "Title", "Artist") << true
                                << QByteArray("Title") << QByteArray("Artist");
    QTest::newRow("small letters") << audio + TagFixture::record("tag", "t", "a") << true
                                   << QByteArray("t") << QByteArray("a");
    // Only blanks are trimmed, so a field padded with NULs comes back at its full 30 bytes: "abc"
    // and 27 NULs for the title, 30 NULs for the empty artist.
    QTest::newRow("nul padding kept") << audio + TagFixture::record("TAG", "abc", "", '\0') << true
                                      << QByteArray("abc").append(27, '\0') << QByteArray(30, '\0');
    QTest::newRow("blank field is empty")
        << audio + TagFixture::record("TAG", "", "") << true << QByteArray() << QByteArray();
    QTest::newRow("no marker") << audio << false << QByteArray() << QByteArray();
    // A whole record of 128 bytes with nothing before it is not found, because the file is shorter
    // than the 130 bytes the reader needs.
    QTest::newRow("shorter than the tail")
        << TagFixture::record("TAG", "x", "y") << false << QByteArray() << QByteArray();
    QTest::newRow("empty file") << QByteArray() << false << QByteArray() << QByteArray();
    // A marker early in the tail: the fields are read from there, cut at the end of the tail.
    QTest::newRow("marker inside the audio")
        << audio + QByteArray("TaGnear the end").append(114, ' ') << true
        << QByteArray("near the end") << QByteArray();
}

void tst_TagRecord::readFields() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, artist);

    const TagFixture fixture;
    const auto result = common::ReadTagRecord(fixture.write("song.mp3", bytes).toStdString());
    // opened and found are separate answers: an empty or untagged file opens but has no tag.
    QVERIFY(result.opened);
    QCOMPARE(result.found, found);
    QCOMPARE(QByteArray::fromStdString(result.record.title), title);
    QCOMPARE(QByteArray::fromStdString(result.record.artist), artist);
}

void tst_TagRecord::readFileTail() {
    const TagFixture fixture;
    const QString path = fixture.write("f", "0123456789");
    // Starts 4 bytes from the end, at '6', and reads 3 bytes. The result is one byte longer than
    // asked for and ends in a NUL.
    QCOMPARE(common::ReadFileTail(path.toStdString(), 4, 3), std::string("678\0", 4));
    // Going back 11 bytes in a file of 10 is no failure: the result has the usual length but holds
    // only NULs.
    QCOMPARE(common::ReadFileTail(path.toStdString(), 11, 3), std::string(4, '\0'));
}

void tst_TagRecord::unreadableFileReadsEmpty() {
    const TagFixture fixture;
    // Root can read anything, so make "unreadable" a missing file and a directory; a FIFO
    // would block a plain open for good, so it is never read either.
    QVERIFY(QDir(fixture.path({})).mkdir(QStringLiteral("dir.mp3")));
    QCOMPARE(
        ::mkfifo(QFile::encodeName(fixture.path(QStringLiteral("fifo.mp3"))).constData(), 0600), 0);
    for (const char* name : {"missing.mp3", "dir.mp3", "fifo.mp3"}) {
        const std::string path = fixture.path(QString::fromLatin1(name)).toStdString();
        // Here no value comes back at all, unlike the NULs given for a file that is merely too
        // short.
        QVERIFY(!common::ReadFileTail(path, 130, 130));
        const auto result = common::ReadTagRecord(path);
        QVERIFY(!result.opened);
        QCOMPARE(result.record, TagRecord{});
        common::WriteRetry once;
        // A single attempt has no pause after it, so the failure is reported at once.
        once.attempts = 1;
        QCOMPARE(common::WriteTagRecord(path, TagRecord{}, once),
                 common::WriteTailResult::OpenFailed);
    }
}

void tst_TagRecord::saveAppendsToUntaggedFile_data() {
    QTest::addColumn<int>("size");
    // The sizes lie around the limits: no audio at all, less than a 128-byte record, and one byte
    // less than the 130-byte tail. Each must gain exactly 128 bytes.
    QTest::newRow("empty") << 0;
    QTest::newRow("shorter than a tag") << 10;
    QTest::newRow("shorter than the tail") << 129;
    QTest::newRow("ordinary") << 4000;
}

void tst_TagRecord::saveAppendsToUntaggedFile() {
    QFETCH(int, size);
    const TagFixture fixture;
    const QByteArray audio = TagFixture::audio(size);
    const QString path = fixture.write("song.mp3", audio);
    const TagRecord tag = Record("Jóga", "Björk", "Homogenic", "1997", "comment");

    QCOMPARE(common::WriteTagRecord(path.toStdString(), tag, NoWait()), WriteTailResult::Written);

    const QByteArray after = TagFixture::contents(path);
    QCOMPARE(after.size(), size + 128);
    QCOMPARE(after.left(size), audio);
    // BuildTagBlock leaves a blank in the last byte, the genre. A save that appends has no earlier
    // genre to keep and puts kNoGenre there, so that byte is compared apart from the rest.
    QCOMPARE(after.mid(size), QByteArray::fromStdString(common::BuildTagBlock(tag)).chopped(1) +
                                  char(common::TagLayout::kNoGenre));
    // The reader needs 130 bytes, so 128 bytes of tag can be read back only when at least 2 bytes
    // of audio precede them.
    if (size >= 2) {
        QCOMPARE(common::ReadTagRecord(path.toStdString()).record, tag);
    }
}

void tst_TagRecord::saveOverwritesTagInPlace_data() {
    QTest::addColumn<QByteArray>("marker");
    QTest::newRow("capitals") << QByteArray("TAG");
    QTest::newRow("small letters") << QByteArray("tag");
    QTest::newRow("mixed") << QByteArray("tAg");
}

void tst_TagRecord::saveOverwritesTagInPlace() {
    QFETCH(QByteArray, marker);
    const TagFixture fixture;
    const QByteArray audio = TagFixture::audio(1000);
    QByteArray old = TagFixture::record(marker, "Old title", "Old artist");
    // Byte 127 is the last of the record. A save must carry it over from the old tag, since
    // TagRecord has no field for it.
    old[127] = char(17); // the file's genre, which the editor does not show
    const QString path = fixture.write("song.mp3", audio + old);

    const TagRecord tag = Record("New", "Artist", "", "2001");
    QCOMPARE(common::WriteTagRecord(path.toStdString(), tag, NoWait()), WriteTailResult::Written);

    const QByteArray after = TagFixture::contents(path);
    // The old record was 128 bytes too, so an unchanged total shows that it was replaced and that
    // no second one was added.
    QCOMPARE(after.size(), audio.size() + 128);
    QCOMPARE(after.left(audio.size()), audio);
    // Whatever case the old marker had, the new one is written in capitals.
    QCOMPARE(after.mid(audio.size(), 3), QByteArray("TAG"));
    QCOMPARE(after.at(after.size() - 1), char(17));
    QCOMPARE(common::ReadTagRecord(path.toStdString()).record, tag);
}

void tst_TagRecord::blockCutsAndPadsFields() {
    using namespace common::TagLayout;
    const std::string title31(31, 'T');
    // One title byte and one year digit too many: 31 bytes are cut to 30 and "19999" to "1999".
    // Shorter fields are filled up with blanks, not NULs.
    const auto block = common::BuildTagBlock(Record(title31.c_str(), "A", "", "19999", ""));
    QCOMPARE(block.size(), kRecordSize);
    QCOMPARE(block.substr(0, 3), std::string("TAG"));
    QCOMPARE(block.substr(kTitleOffset, kTitleLength), std::string(30, 'T'));
    QCOMPARE(block.substr(kArtistOffset, kArtistLength), "A" + std::string(29, ' '));
    QCOMPARE(block.substr(kAlbumOffset, kAlbumLength), std::string(30, ' '));
    QCOMPARE(block.substr(kYearOffset, kYearLength), std::string("1999"));
    QCOMPARE(block.substr(kCommentOffset, kCommentLength), std::string(30, ' '));
    // Only a placeholder: WriteTagRecord decides the genre byte when it saves.
    QCOMPARE(block[kGenreOffset], ' ');
}

void tst_TagRecord::stranglyPlacedMarkerIsNeverOverwritten() {
    const TagFixture fixture;
    // "Tag" two bytes before where a record would begin, as audio data may hold by chance.
    const QByteArray audio = TagFixture::audio(400) + QByteArray("Tag").append(127, '1');
    const QString path = fixture.write("song.mp3", audio);
    // Makes sure the reader does accept this marker, 130 bytes from the end; otherwise the test
    // would not show that saving is stricter than reading.
    QVERIFY(common::ReadTagRecord(path.toStdString()).found);

    QCOMPARE(common::WriteTagRecord(path.toStdString(), Record("t", "a"), NoWait()),
             WriteTailResult::Written);
    const QByteArray after = TagFixture::contents(path);
    // The file grows by a full record, so the save appended and left the bytes from "Tag" onward
    // as they were.
    QCOMPARE(after.size(), audio.size() + 128);
    QCOMPARE(after.left(audio.size()), audio);
}

void tst_TagRecord::unwritableFileGivesUpAfterTheAttempts() {
    const TagFixture fixture;
    QVERIFY(QDir(fixture.path({})).mkdir(QStringLiteral("dir.mp3")));
    int yields = 0;
    // Counts the pauses instead of sleeping, so all 500 attempts are over quickly.
    const common::WriteRetry retry{
        .attempts = 500, .yieldsPerAttempt = 2, .yield = [&] { ++yields; }};
    for (const char* name : {"missing.mp3", "dir.mp3"}) {
        yields = 0;
        const auto path = fixture.path(QString::fromLatin1(name)).toStdString();
        QCOMPARE(common::WriteTagRecord(path, Record("t", "a"), retry),
                 WriteTailResult::OpenFailed);
        QCOMPARE(yields, 499 * 2); // no pause after the last attempt
    }
    // Saving must not create a file that was not there, however often it tries.
    QVERIFY(!QFileInfo::exists(fixture.path(QStringLiteral("missing.mp3"))));
}

void tst_TagRecord::retryYieldsBetweenAttempts() {
    const TagFixture fixture;
    const QString path = fixture.write("song.mp3", TagFixture::audio(300));
    // The file turns up while the routine waits: it is then written.
    const QString late = fixture.path(QStringLiteral("late.mp3"));
    int yields = 0;
    // The tenth yield falls in the pause after the fourth attempt, as three pauses take up yields
    // 1 to 9. The copy is therefore there for the fifth attempt, and five pauses of three yields
    // make 15.
    const common::WriteRetry retry{.attempts = 500, .yieldsPerAttempt = 3, .yield = [&] {
                                       if (++yields == 10) {
                                           QFile::copy(path, late);
                                       }
                                   }};
    QCOMPARE(common::WriteFileTail(late.toStdString(), 128, std::string(128, 'x'), true, retry),
             WriteTailResult::Written);
    QCOMPARE(TagFixture::contents(late).size(), 300 + 128);
    QCOMPARE(yields, 15); // the file opens at the fifth attempt, whose pause runs in full
}

void tst_TagRecord::filesOver4GiB() {
    const TagFixture fixture;
    const QString path = fixture.write("big.mp3", {});
    // An offset cut to 32 bits would come out as 1000, so the save would land near the start and
    // the size check below would fail.
    const qint64 size = (qint64(1) << 32) + 1000; // sparse: no real disk is used
    QVERIFY(QFile::resize(path, size));

    const TagRecord tag = Record("Long", "Player");
    QCOMPARE(common::WriteTagRecord(path.toStdString(), tag, NoWait()), WriteTailResult::Written);
    QCOMPARE(QFileInfo(path).size(), size + 128);
    QCOMPARE(common::ReadTagRecord(path.toStdString()).record, tag);

    // The first save had to append; this one must find that record beyond 4 GiB and replace it, so
    // the size stays at one added record.
    QCOMPARE(common::WriteTagRecord(path.toStdString(), Record("Again", ""), NoWait()),
             WriteTailResult::Written);
    QCOMPARE(QFileInfo(path).size(), size + 128);
}

QTEST_APPLESS_MAIN(tst_TagRecord)
#include "tst_TagRecord.moc"
