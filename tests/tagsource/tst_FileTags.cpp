// The reader of the tags past ID3v1 on files made byte by byte: every ID3v2 version and text
// encoding, APEv2, and damaged tags, each with the fields it gives and the reason it names.
#include "TagBytes.h"

#include "common/CodePage.h"
#include "tagsource/FileTags.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

using namespace Qt::StringLiterals;
using namespace tagbytes;

namespace {

// Rows fill this by position, so an empty first value means no artist is expected.
struct Fields {
    QString artist, title, album, year, comment;
};

// Takes the reader's strings as UTF-8, whatever encoding the tag itself used.
Fields Shown(const common::TagFields& f) {
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    return {q(f.artist), q(f.title), q(f.album), q(f.year), q(f.comment)};
}

// The literal is 61 characters long; the cut drops its last letter.
const QString kLong60 = u"A title of sixty characters, twice the thirty of an ID3v1 tag"_s.left(60);

} // namespace

// Lets Fields travel through a QTest column and come back out of QFETCH.
Q_DECLARE_METATYPE(Fields)

class tst_FileTags : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with reads() by the _data suffix and calls reads() once for each row.
    void reads_data();
    void reads();
    void sparseFileOfFourGigabytes();
    void notARegularFile();
};

// Each row is a whole file, the page for its single-byte text, the expected fields and the
// expected problem, which is empty for a sound or missing tag. Damaged rows may still expect
// fields, from the frames before the damage.
void tst_FileTags::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<Fields>("fields"); // of ID3v2, else of APEv2
    QTest::addColumn<QString>("problem");

    // Builds a text frame with its flags left at zero; frames that need other content or flags are
    // written out in the rows.
    const auto text = [](const char* id, const QString& value, Encoding e = Encoding::Utf8) {
        return Frame{id, Text(value, e)};
    };
    QTest::newRow("2.3, UTF-16, TYER")
        << Id3v2(3,
                 {text("TIT2", u"Ünïcødé"_s, Encoding::Utf16),
                  text("TPE1", u"Кино"_s, Encoding::Utf16),
                  text("TYER", u"1999"_s, Encoding::Latin1),
                  {"COMM", Comment({}, u"note"_s, Encoding::Utf16)}},
                 64) +
               Audio()
        << u"windows-1252"_s << Fields{u"Кино"_s, u"Ünïcødé"_s, {}, u"1999"_s, u"note"_s}
        << QString();
    // The described comment comes first, so a reader that took the first COMM would give 000001.
    // The ID3v1 tag at the end carries other names, which must not replace the ID3v2 ones, and the
    // full date must shrink to its year.
    QTest::newRow("2.4, UTF-8, TDRC, comment without description preferred")
        << Id3v2(4, {text("TIT2", kLong60),
                     text("TALB", u"Album ✓"_s),
                     text("TDRC", u"2003-05-01"_s),
                     {"COMM", Comment(u"iTunNORM"_s, u"000001"_s)},
                     {"COMM", Comment({}, u"the comment"_s)}}) +
               Audio() + Id3v1("Other title", "Other artist")
        << u"windows-1252"_s << Fields{{}, kLong60, u"Album ✓"_s, u"2003"_s, u"the comment"_s}
        << QString();
    // Three-letter frame names go with the short 2.2 frame header that Id3v2 writes for this
    // version.
    QTest::newRow("2.2") << Id3v2(2, {{"TT2", Text(u"Old"_s, Encoding::Latin1)},
                                      {"TP1", Text(u"Band"_s, Encoding::Latin1)},
                                      {"TYE", Text(u"1987"_s, Encoding::Latin1)},
                                      {"COM", Comment({}, u"c"_s, Encoding::Latin1)}}) +
                                Audio()
                         << u"windows-1252"_s << Fields{u"Band"_s, u"Old"_s, {}, u"1987"_s, u"c"_s}
                         << QString();
    // ISO-8859-1 frames hold the local page's bytes as often as Latin-1.
    QTest::newRow("Latin-1 frame in the default page")
        << Id3v2(3, {{"TIT2", Latin1Bytes("Caf\xE9 \x80")}}) + Audio() << u"windows-1252"_s
        << Fields{{}, u"Café €"_s, {}, {}, {}} << QString();
    // The same encoding byte as in the row above, but these four bytes spell the Cyrillic name
    // only when read through the page passed in.
    QTest::newRow("Latin-1 frame in windows-1251")
        << Id3v2(3, {{"TIT2", Latin1Bytes("\xCA\xE8\xED\xEE")}}) + Audio() << u"windows-1251"_s
        << Fields{{}, u"Кино"_s, {}, {}, {}} << QString();
    // The tag's bytes after the unsynchronisation a writer applies: a NUL after each 0xFF.
    QTest::newRow("unsynchronised tag")
        << QByteArray("ID3\x03\0\x80\0\0\0\x12"
                      "TIT2\0\0\0\x05\0\0\0a\xFF\0\xE0"
                      "b\0\0", // two bytes of padding fill the tag's 18
                      28) +
               Audio()
        << u"windows-1252"_s << Fields{{}, u"aÿàb"_s, {}, {}, {}} << QString();
    // 2.3 compression: the frame's decompressed size, then zlib: what qCompress gives.
    QTest::newRow("compressed frame")
        << Id3v2(3, {{"TIT2", qCompress(Text(u"Packed title"_s)), 0x0080}}) + Audio()
        << u"windows-1252"_s << Fields{{}, u"Packed title"_s, {}, {}, {}} << QString();
    // With no ID3v2 tag in front, the expected fields come from the APEv2 items.
    QTest::newRow("APEv2 only")
        << Audio() + Ape({{"Title", u"Ape title"_s}, {"Artist", u"Äpe"_s}, {"Year", u"2011"_s}})
        << u"windows-1252"_s << Fields{u"Äpe"_s, u"Ape title"_s, {}, u"2011"_s, {}} << QString();
    // The APEv2 footer now ends 128 bytes before the end of the file, so the reader has to look in
    // front of the ID3v1 tag. The title "v1" must not show up.
    QTest::newRow("APEv2 before ID3v1")
        << Audio() + Ape({{"Title", u"Ape title"_s}}) + Id3v1("v1", "") << u"windows-1252"_s
        << Fields{{}, u"Ape title"_s, {}, {}, {}} << QString();

    // The first size byte is 0x80, and a synchsafe size never has a top bit set.
    QTest::newRow("damaged header")
        << QByteArray("ID3\x03\0\0\x80\0\0\0", 10) + Audio() << u"windows-1252"_s << Fields{}
        << u"the ID3v2 header is damaged"_s;
    // The file ends after five of the header's ten bytes.
    QTest::newRow("header cut short") << QByteArray("ID3\x03\0", 5) << u"windows-1252"_s << Fields{}
                                      << u"the ID3v2 header is cut short by the end of the file"_s;
    // The size is a valid zero here, so the version byte alone is at fault.
    QTest::newRow("unknown version")
        << QByteArray("ID3\x07\0\0\0\0\0\0", 10) + Audio() << u"windows-1252"_s << Fields{}
        << u"ID3v2.7 is no version this reader knows"_s;
    // What there is of the tag still counts.
    QTest::newRow("tag size past the end of the file")
        << Id3v2(3, {text("TIT2", u"Cut"_s)}, 5000).left(200) << u"windows-1252"_s
        << Fields{{}, u"Cut"_s, {}, {}, {}} << u"the ID3v2 tag runs past the end of the file"_s;
    // Two sound frames first; the next line then spoils the size of the second, so the first must
    // survive and the artist stay empty.
    QByteArray framePast = Id3v2(3, {text("TIT2", u"Kept"_s), text("TPE1", u"Lost"_s)}, 20);
    // The offset passes the tag header, TIT2's header and its five content bytes, then TPE1's name
    // and three size bytes. It lands on the lowest byte of the big-endian size.
    framePast[10 + 10 + 5 + 4 + 3] = '\x50'; // TPE1's size: 80 bytes in a tag of 45
    QTest::newRow("frame size past the tag")
        << framePast + Audio() << u"windows-1252"_s << Fields{{}, u"Kept"_s, {}, {}, {}}
        << u"the ID3v2 frame TPE1 runs past the end of the tag"_s;
    // A file without a tag is no error, so the problem stays empty.
    QTest::newRow("no tag at all") << Audio() << u"windows-1252"_s << Fields{} << QString();
}

// Writes the row's bytes to a real file, reads its tags back and compares the outcome field by
// field, so a failure names the field that differs.
void tst_FileTags::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codePage);
    QFETCH(Fields, fields);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"song.mp3"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes QFile's buffer; the reader opens the path on its own and would otherwise
    // miss bytes.
    file.close();

    const auto page = common::CodePage::FromName(codePage.toStdString());
    // AT_FDCWD is the openat convention for taking a relative path from the current directory.
    const auto tags =
        tagsource::ReadFileTags(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), *page);
    // Both outcomes are accepted because the rows range from a file of five bytes to ones of
    // several hundred.
    QVERIFY(tags.read.status == common::TailStatus::Read ||
            tags.read.status == common::TailStatus::Short);
    const bool found = tags.id3v2.found || tags.ape.found;
    // ID3v2 fields win when both kinds of tag are found, and APEv2 fills in otherwise.
    const Fields got = Shown(tags.id3v2.found ? tags.id3v2.fields : tags.ape.fields);
    // The title doubles as the sign that a tag is expected, so a row whose tag should be found
    // needs a title.
    QCOMPARE(found, !fields.title.isEmpty());
    QCOMPARE(got.artist, fields.artist);
    QCOMPARE(got.title, fields.title);
    QCOMPARE(got.album, fields.album);
    QCOMPARE(got.year, fields.year);
    QCOMPARE(got.comment, fields.comment);
    QCOMPARE(QString::fromStdString(tags.Problem()), problem);
    // For a file shorter than 160 bytes, right() gives the whole of it, so the tail must then be
    // the entire file.
    QCOMPARE(QByteArray::fromStdString(tags.tail), bytes.right(160));
}

void tst_FileTags::sparseFileOfFourGigabytes() {
    // A file the reader must not read through: only its start and its tail are touched.
    QTemporaryDir dir;
    QFile file(dir.filePath(u"huge.mp3"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4294967424 bytes: cut to 32 bits this would be 128, so a size kept too narrow shows up in
    // the comparison below.
    const qint64 size = (qint64(4) << 30) + 128;
    // Growing the file by resize leaves a hole, and just the last 128 bytes are written. A file
    // system that refuses this skips the test instead of failing it.
    if (!file.resize(size - 128) || !file.seek(size - 128) ||
        file.write(Id3v1("Far away", "Tail")) != 128) {
        QSKIP("this file system holds no sparse file of 4 GiB");
    }
    file.close();
    const auto tags = tagsource::ReadFileTags(
        AT_FDCWD, QFile::encodeName(file.fileName()).constData(), common::CodePage());
    QCOMPARE(tags.read.status, common::TailStatus::Read);
    QCOMPARE(tags.size, quint64(size));
    // The hole reads as zeros, so there is no "ID3" at the start.
    QVERIFY(!tags.id3v2.found);
    // The last 128 bytes are the ID3v1 tag, its marker followed directly by the title.
    QVERIFY(tags.Last(128)->starts_with("TAGFar away"));
}

// A directory exists and has a valid path, yet holds no bytes to read; the status must tell it
// from a file.
void tst_FileTags::notARegularFile() {
    QTemporaryDir dir;
    const auto tags = tagsource::ReadFileTags(AT_FDCWD, QFile::encodeName(dir.path()).constData(),
                                              common::CodePage());
    QCOMPARE(tags.read.status, common::TailStatus::NotRegular);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_FileTags)
#include "tst_FileTags.moc"
