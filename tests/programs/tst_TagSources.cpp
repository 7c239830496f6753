// Both command lines on one folder of tagged files, with each tag source: the names quillet
// plans and the lines dorvane writes, whole, and the reason given for each damaged tag.
#include "../renamer/QuilletRun.h"
#include "TagBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tagbytes;

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A run that cannot start, takes over 60 seconds or crashes comes back as the default Run. Its
// empty output then fails the caller's first comparison, since the expected lines are never empty.
Run Dorvane(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u"/dorvane"_s, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// QVERIFY returns from this helper only: a failed write marks the test as failed, but the caller
// goes on to its next line.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// The text has exactly 60 characters, twice the 30 bytes of an ID3v1 title, so finding it whole
// proves that the ID3v2 frame was read.
const QString kSixty = u"Sixty characters of title, which no ID3v1 tag has room for!!"_s.left(60);

} // namespace

// initTestCase lays out eight files once, and each data row runs both programs on them. This works
// because quillet gets -n and only plans its renames, so no row changes the files for the next.
// The test of the limits rewrites its file and therefore uses a folder of its own.
class tst_TagSources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bothCommandLines_data();
    void bothCommandLines();
    void wholeFieldsKeepTheLimits();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
};

void tst_TagSources::initTestCase() {
    QVERIFY(QDir(m_dir.path()).mkdir(u"music"_s));
    const QString music = m_dir.filePath(u"music/"_s);
    const auto text = [](const char* id, const QString& value, Encoding e = Encoding::Utf8) {
        return Frame{id, Text(value, e)};
    };
    // An ID3v2.3 tag, with its names in UTF-16 and the year in TYER.
    Write(music + u"a.mp3"_s, Id3v2(3, {text("TPE1", u"Кино"_s, Encoding::Utf16),
                                        text("TIT2", u"Группа крови"_s, Encoding::Utf16),
                                        text("TYER", u"1988"_s, Encoding::Latin1)}) +
                                  Audio());
    // ID3v2.4 keeps the date in TDRC. Of 1997-09-22 the expected database line shows just the
    // year, 1997.
    Write(music + u"b.mp3"_s, Id3v2(4, {text("TPE1", u"Björk"_s), text("TIT2", kSixty),
                                        text("TDRC", u"1997-09-22"_s)}) +
                                  Audio());
    // ID3v2.2 uses frame names of three letters. No year is given, so the line ends in empty
    // brackets: "Old - Two-two ()".
    Write(music + u"c.mp3"_s, Id3v2(2, {{"TP1", Text(u"Old"_s, Encoding::Latin1)},
                                        {"TT2", Text(u"Two-two"_s, Encoding::Latin1)}}) +
                                  Audio());
    // Both tags, with titles that differ: the source decides.
    Write(music + u"d.mp3"_s, Id3v2(3, {text("TPE1", u"Both"_s), text("TIT2", u"From ID3v2"_s)}) +
                                  Audio() + Id3v1("From ID3v1", "Both"));
    // This file has an APEv2 tag and nothing else. It gives "Ape - Monkey" with id3v2 and any, but
    // counts as untagged for dorvane with id3v1.
    Write(music + u"e.mp3"_s,
          Audio() + Ape({{"Artist", u"Ape"_s}, {"Title", u"Monkey"_s}, {"Year", u"2011"_s}}));
    // A damaged header in front of an ID3v1 tag: the reason on stderr, the run goes on.
    Write(music + u"f.mp3"_s,
          QByteArray("ID3\x03\0\0\x80\0\0\0", 10) + Audio() + Id3v1("Damaged", "Front"));
    Write(music + u"g.mp3"_s, Audio() + Id3v1("Plain", "One"));
    Write(music + u"h.mp3"_s, Audio());

    // The suite's setting, for the row that gives no --tags.
    QVERIFY(QDir(m_config.path()).mkpath(u"."_s));
    // The file takes effect only while XDG_CONFIG_HOME points to m_config, which bothCommandLines
    // arranges for the row with fromSetting.
    Write(m_config.filePath(u"Tarvish's Velmora98.conf"_s), "[Settings]\nTagSource=id3v2\n");
}

void tst_TagSources::bothCommandLines_data() {
    // The tags go to both programs. The database column is dorvane's standard output, renamed is
    // the list of names quillet plans, and leftAlone is quillet's standard error.
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("fromSetting");
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<QByteArray>("renamed");
    QTest::addColumn<QByteArray>("leftAlone");

    // This is what f.mp3 earns when ID3v2 is read: the first size byte of its header is 0x80,
    // while ID3v2 sizes use only the lower seven bits of a byte.
    const QByteArray damaged = "the ID3v2 header is damaged";
    // ID3v1 only: the lines and names of every earlier release, byte for byte.
    QTest::newRow("id3v1") << QStringList{u"--tags"_s, u"id3v1"_s} << false
                           << QByteArray("a\r\nb\r\nc\r\nBoth - From ID3v1 ()\r\ne\r\n"
                                         "Front - Damaged ()\r\nOne - Plain ()\r\nh\r\n")
                           << QByteArray("music/d.mp3 -> music/Both - From ID3v1.mp3\n"
                                         "music/f.mp3 -> music/Front - Damaged.mp3\n"
                                         "music/g.mp3 -> music/One - Plain.mp3\n")
                           << QByteArray("music/a.mp3: no tag\nmusic/b.mp3: no tag\n"
                                         "music/c.mp3: no tag\n"
                                         // "TAG" in the APEv2 footer's "APETAGEX", as ever
                                         "music/e.mp3: control character in the new name\n"
                                         "music/h.mp3: no tag\n");
    // These are the results for a.mp3 to c.mp3, and rest holds those for e.mp3 to h.mp3. The rows
    // put d.mp3 between them, the one file whose result differs between id3v2 and any.
    const QByteArray v2Lines = "Кино - Группа крови (1988)\r\nBjörk - " + kSixty.toUtf8() +
                               " (1997)\r\nOld - Two-two ()\r\n";
    const QByteArray v2Names = "music/a.mp3 -> music/Кино - Группа крови.mp3\n"
                               "music/b.mp3 -> music/Björk - " +
                               kSixty.toUtf8() +
                               ".mp3\n"
                               "music/c.mp3 -> music/Old - Two-two.mp3\n";
    const QByteArray rest = "Ape - Monkey (2011)\r\nFront - Damaged ()\r\nOne - Plain ()\r\nh\r\n";
    const QByteArray restNames = "music/e.mp3 -> music/Ape - Monkey.mp3\n"
                                 "music/f.mp3 -> music/Front - Damaged.mp3\n"
                                 "music/g.mp3 -> music/One - Plain.mp3\n";
    // f.mp3 is reported here and still renamed from its ID3v1 tag, so a line in this column does
    // not always mean a file left alone.
    const QByteArray leftAlone = "music/f.mp3: " + damaged + "\nmusic/h.mp3: no tag\n";
    QTest::newRow("id3v2") << QStringList{u"--tags"_s, u"id3v2"_s} << false
                           << v2Lines + "Both - From ID3v2 ()\r\n" + rest
                           << v2Names + "music/d.mp3 -> music/Both - From ID3v2.mp3\n" + restNames
                           << leftAlone;
    // Where a file has both tags, "any" takes the ID3v1 title; files with just an ID3v2 or APEv2
    // tag are still read.
    QTest::newRow("any") << QStringList{u"--tags"_s, u"any"_s} << false
                         << v2Lines + "Both - From ID3v1 ()\r\n" + rest
                         << v2Names + "music/d.mp3 -> music/Both - From ID3v1.mp3\n" + restNames
                         << leftAlone;
    // Without --tags the setting TagSource=id3v2 decides, so the results must equal those of the
    // id3v2 row.
    QTest::newRow("the suite's setting")
        << QStringList() << true << v2Lines + "Both - From ID3v2 ()\r\n" + rest
        << v2Names + "music/d.mp3 -> music/Both - From ID3v2.mp3\n" + restNames << leftAlone;
}

void tst_TagSources::bothCommandLines() {
    QFETCH(QStringList, tags);
    QFETCH(bool, fromSetting);
    QFETCH(QByteArray, database);
    QFETCH(QByteArray, renamed);
    QFETCH(QByteArray, leftAlone);
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (fromSetting) {
        // Neither program is given an environment of its own, so both inherit this variable from
        // the test.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    // The pattern gives artist, title and year. A file without a usable tag is written as its bare
    // name, as with "h", and each line ends in CRLF.
    const Run scan = Dorvane(tags + QStringList{u"-t"_s, u"§1 - §2 (§4)§"_s, u"-o"_s, u"-"_s,
                                                m_dir.filePath(u"music"_s)});
    QCOMPARE(scan.out, database);
    // A damaged tag is named, and the file's line still written: no failure.
    const bool damaged = leftAlone.contains("damaged");
    // dorvane was given an absolute folder and reports the absolute path, whereas quillet runs
    // inside m_dir and reports "music/f.mp3".
    QCOMPARE(scan.err, damaged ? "dorvane: " + QFile::encodeName(m_dir.filePath(u"music/"_s)) +
                                     "f.mp3: the ID3v2 header is damaged\n"
                               : QByteArray());
    QCOMPARE(scan.status, 0);

    const Result plan = Quillet(m_dir.path(), tags + QStringList{u"-n"_s, u"music"_s});
    // Both programs have run by now. A variable that was unset comes back empty, which the XDG
    // rules treat the same.
    qputenv("XDG_CONFIG_HOME", config);
    // Each planned rename is one line. The id3v2 row has seven, giving "7 of 8 files would be
    // renamed, 1 left alone"; the id3v1 row has three, and five left alone.
    const int count = int(renamed.count('\n'));
    QCOMPARE(plan.out, renamed + QByteArray::number(count) + " of 8 files would be renamed, " +
                           QByteArray::number(8 - count) + " left alone\n");
    QCOMPARE(plan.err, leftAlone);
}

void tst_TagSources::wholeFieldsKeepTheLimits() {
    // An ID3v2 field is used whole, but a name still has at most 255 bytes and a line is one
    // line.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"long"_s));
    const QString title(200, u'\u00e9'); // 400 bytes of UTF-8
    Write(dir.filePath(u"long/a.mp3"_s),
          Id3v2(4, {{"TPE1", Text(u"Line\nbreak"_s)}, {"TIT2", Text(title)}}) + Audio());
    const Run scan = Dorvane({u"--tags"_s, u"id3v2"_s, u"-o"_s, u"-"_s, dir.filePath(u"long"_s)});
    // dorvane replaces the line break with a question mark and writes all 400 bytes of the title,
    // as a line has no such limit as a name.
    QCOMPARE(scan.out, "Line?break - " + title.toUtf8() + "\r\n");
    const Result plan = Quillet(dir.path(), {u"--tags"_s, u"id3v2"_s, u"-n"_s, u"long"_s});
    // This name would be too long as well, but the control character is the one reason reported.
    QCOMPARE(plan.err, QByteArray("long/a.mp3: control character in the new name\n"));
    // Without the artist only the length is left to object to: 400 bytes of title and 4 of ".mp3"
    // make 404, against the 255 allowed. The name is then the bare title, with no dash.
    Write(dir.filePath(u"long/a.mp3"_s), Id3v2(4, {{"TIT2", Text(title)}}) + Audio());
    const Result tooLong = Quillet(dir.path(), {u"--tags"_s, u"id3v2"_s, u"-n"_s, u"long"_s});
    QCOMPARE(tooLong.err, "long/a.mp3: new name too long: " + title.toUtf8() + ".mp3\n");
}

QTEST_GUILESS_MAIN(tst_TagSources)
#include "tst_TagSources.moc"
