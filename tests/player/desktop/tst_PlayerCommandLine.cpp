// What velmora is asked to open: options, and paths told apart before the player touches them.
#include "player/desktop/PlayerCommandLine.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = PlayerCommandLine::Kind;
// Checks how command line arguments become options, commands and paths, how each path is
// classified, and what message names the ones that can't be opened. Parsing looks only at the
// strings, while classification looks at the disk, so initTestCase first fills a temporary folder
// that the later tests read and leave unchanged. The macro here lets a Kind be stored in a
// QVariant, as the table of classify needs. Tables are filled by the _data functions and read row
// by row in the test of the same name.
Q_DECLARE_METATYPE(Kind)

class tst_PlayerCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parse_data();
    void parse();
    void instanceOptions_data();
    void instanceOptions();
    void usageNamesEveryOption();
    void classify_data();
    void classify();
    void notOpenedMessage();

private:
    // Removed with its contents when the test object is destroyed; its path also serves as the
    // working folder for classification.
    QTemporaryDir m_dir;
};

// Qt Test runs this once before the other tests, and a failure here keeps them from running.
void tst_PlayerCommandLine::initTestCase() {
    QVERIFY(m_dir.isValid());
    testfiles::Write(m_dir.filePath(u"song.mp3"_s), "audio");
    testfiles::Write(m_dir.filePath(u"Mix.M3U"_s), "/a.mp3\n");
    testfiles::Write(m_dir.filePath(u"party.pl3"_s), "x");
    testfiles::Write(m_dir.filePath(u"list.m3u8"_s), "x");
    testfiles::Write(m_dir.filePath(u"a b/Bj\u00f6rk.mp3"_s), "audio");
    QVERIFY(QDir(m_dir.path()).mkpath(u"tree/sub"_s));
    // A folder with a playlist's ending, to show that being a folder outweighs the name.
    QVERIFY(QDir(m_dir.path()).mkpath(u"folder.m3u"_s));
    // The target gone.mp3 is never created, so the link itself exists but leads nowhere.
    QVERIFY(QFile::link(m_dir.filePath(u"gone.mp3"_s), m_dir.filePath(u"dangling.mp3"_s)));
}

void tst_PlayerCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("nothing") << QStringList{} << false << false << QString() << QStringList{};
    QTest::newRow("paths in order")
        << QStringList{u"b.mp3"_s, u"a.mp3"_s, u"dir"_s} << false << false << QString()
        << QStringList{u"b.mp3"_s, u"a.mp3"_s, u"dir"_s};
    QTest::newRow("--help") << QStringList{u"--help"_s} << true << false << QString()
                            << QStringList{};
    // The path before -h is still collected; asking for help does not empty the list.
    QTest::newRow("-h among paths") << QStringList{u"a.mp3"_s, u"-h"_s} << true << false
                                    << QString() << QStringList{u"a.mp3"_s};
    QTest::newRow("--version") << QStringList{u"--version"_s} << false << true << QString()
                               << QStringList{};
    // Only the first unknown option is reported; -x goes unmentioned.
    QTest::newRow("unknown option") << QStringList{u"--shuffle"_s, u"-x"_s} << false << false
                                    << u"velmora: unknown option --shuffle"_s << QStringList{};
    QTest::newRow("-- ends the options")
        << QStringList{u"--"_s, u"--help"_s, u"-x.mp3"_s} << false << false << QString()
        << QStringList{u"--help"_s, u"-x.mp3"_s};
    QTest::newRow("a lone dash is a name")
        << QStringList{u"-"_s} << false << false << QString() << QStringList{u"-"_s};
}

void tst_PlayerCommandLine::parse() {
    QFETCH(QStringList, arguments);
    const PlayerCommandLine::Parsed parsed = PlayerCommandLine::Parse(arguments);
    QTEST(parsed.help, "help");
    QTEST(parsed.version, "version");
    QTEST(parsed.error, "error");
    QTEST(parsed.arguments, "paths");
}

void tst_PlayerCommandLine::instanceOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("newInstance");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("error");
    QTest::newRow("--new-instance with items")
        << QStringList{u"a.mp3"_s, u"--new-instance"_s} << true << QStringList{} << QString();
    // Repeats are kept and not merged: next appears twice, on both sides of previous.
    QTest::newRow("commands in the given order")
        << QStringList{u"--next"_s, u"--previous"_s, u"--next"_s, u"--play-pause"_s} << false
        << QStringList{u"next"_s, u"previous"_s, u"next"_s, u"play-pause"_s} << QString();
    QTest::newRow("after -- they are names")
        << QStringList{u"--"_s, u"--next"_s, u"--new-instance"_s} << false << QStringList{}
        << QString();
    // The command and the flag are filled in even though there is an error, so a caller has to
    // look at the error before acting on either.
    QTest::newRow("a new player has nothing to step")
        << QStringList{u"--new-instance"_s, u"--next"_s} << true << QStringList{u"next"_s}
        << u"velmora: --next is for the running player, not with --new-instance"_s;
}

void tst_PlayerCommandLine::instanceOptions() {
    QFETCH(QStringList, arguments);
    const PlayerCommandLine::Parsed parsed = PlayerCommandLine::Parse(arguments);
    QTEST(parsed.newInstance, "newInstance");
    QTEST(parsed.commands, "commands");
    QTEST(parsed.error, "error");
}

void tst_PlayerCommandLine::usageNamesEveryOption() {
    const QString usage = PlayerCommandLine::Usage();
    QVERIFY(usage.startsWith(u"Usage: velmora [FILE | DIRECTORY | PLAYLIST]...\n"_s));
    QVERIFY(usage.contains(u"--help"_s));
    QVERIFY(usage.contains(u"--version"_s));
    for (const QString& option :
         {u"--new-instance"_s, u"--play-pause"_s, u"--next"_s, u"--previous"_s}) {
        // The option is passed as the message so that a failure inside the loop says which one is
        // absent.
        QVERIFY2(usage.contains(option), qPrintable(option));
    }
    QVERIFY(usage.endsWith(u'\n'));
    // SUITE_VERSION has to be a string literal, since it is joined with its neighbours at compile
    // time.
    QCOMPARE(PlayerCommandLine::Version(), u"velmora " SUITE_VERSION "\n"_s);
}

void tst_PlayerCommandLine::classify_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>(
        "path"); // relative to the test's folder; absolute when it starts with /
    QTest::addColumn<Kind>("kind");
    QTest::newRow("relative file") << u"song.mp3"_s << u"song.mp3"_s << Kind::File;
    QTest::newRow("dot segments cleaned") << u"./tree/../song.mp3"_s << u"song.mp3"_s << Kind::File;
    QTest::newRow("directory") << u"tree/sub/"_s << u"tree/sub"_s << Kind::Directory;
    QTest::newRow(".pl3") << u"party.pl3"_s << u"party.pl3"_s << Kind::Playlist;
    // The ending is matched without regard to case, while the path keeps its capitals.
    QTest::newRow(".M3U in capitals") << u"Mix.M3U"_s << u"Mix.M3U"_s << Kind::Playlist;
    QTest::newRow(".m3u8") << u"list.m3u8"_s << u"list.m3u8"_s << Kind::Playlist;
    QTest::newRow("a folder named like a playlist")
        << u"folder.m3u"_s << u"folder.m3u"_s << Kind::Directory;
    QTest::newRow("missing") << u"nothing.mp3"_s << u"nothing.mp3"_s << Kind::Missing;
    QTest::newRow("dangling link") << u"dangling.mp3"_s << u"dangling.mp3"_s << Kind::Missing;
    // The %1 stands for the temporary folder. arg() replaces only the lowest-numbered marker, so
    // %20, which also looks like a marker, survives to be decoded as a space.
    QTest::newRow("file URI, encoded")
        << u"file://%1/a%20b/Bj%C3%B6rk.mp3"_s << u"a b/Bj\u00f6rk.mp3"_s << Kind::File;
    QTest::newRow("file URI on localhost")
        << u"file://localhost%1/song.mp3"_s << u"song.mp3"_s << Kind::File;
    QTest::newRow("missing file URI") << u"file://%1/none.mp3"_s << u"none.mp3"_s << Kind::Missing;
    QTest::newRow("http URL") << u"http://example.org/a.mp3"_s << u"/http://example.org/a.mp3"_s
                              << Kind::Remote;
    // A file URI counts as local with no host or with localhost; another host makes it Remote, and
    // its text stays as given.
    QTest::newRow("file URI of another host")
        << u"file://nas/music/a.mp3"_s << u"/file://nas/music/a.mp3"_s << Kind::Remote;
}

void tst_PlayerCommandLine::classify() {
    QFETCH(QString, argument);
    QFETCH(QString, path);
    QFETCH(Kind, kind);
    if (argument.contains(u"%1"_s)) {
        argument = argument.arg(m_dir.path());
    }
    const QString expected = path.startsWith(u'/') ? path.mid(1) : m_dir.filePath(path);
    const PlayerCommandLine::Item item = PlayerCommandLine::Classify(argument, m_dir.path());
    QCOMPARE(item.path, expected);
    QCOMPARE(item.kind, kind);
}

void tst_PlayerCommandLine::notOpenedMessage() {
    const QString cwd = m_dir.path();
    const auto items =
        PlayerCommandLine::ClassifyAll({u"song.mp3"_s, u"gone.mp3"_s, u"tree"_s}, cwd);
    QCOMPARE(items.size(), 3);
    // The existing file and the folder add nothing to the message, and a single missing path gets
    // the singular heading.
    QCOMPARE(PlayerCommandLine::NotOpenedMessage(items),
             u"This file or folder does not exist:\n"_s + m_dir.filePath(u"gone.mp3"_s));
    QCOMPARE(PlayerCommandLine::NotOpenedMessage(
                 PlayerCommandLine::ClassifyAll({u"song.mp3"_s, u"tree"_s}, cwd)),
             QString());
    // Items are grouped by reason, not by position: the URL came between the two missing paths but
    // is listed after both, behind a blank line.
    QCOMPARE(PlayerCommandLine::NotOpenedMessage(PlayerCommandLine::ClassifyAll(
                 {u"/x/a.mp3"_s, u"http://h/s"_s, u"/x/b.mp3"_s}, cwd)),
             u"These files or folders do not exist:\n/x/a.mp3\n/x/b.mp3\n\n"
             "Only files on this computer can be played, not:\nhttp://h/s"_s);

    QStringList many;
    for (int i = 0; i < 40; ++i) {
        many << u"/x/%1.mp3"_s.arg(i);
    }
    const QStringList lines =
        PlayerCommandLine::NotOpenedMessage(PlayerCommandLine::ClassifyAll(many, cwd)).split(u'\n');
    // One heading, 15 paths and a closing line make 17 lines; the closing line counts the rest, 40
    // - 15 = 25.
    QCOMPARE(lines.size(), 1 + 15 + 1);
    QCOMPARE(lines.last(), u"... and 25 more"_s);

    // A path of ten megabytes is shown by its start and its end, and so is a long URI.
    const QString huge = u"/x/"_s + QString(10'000'000, u'd') + u"/end.mp3"_s;
    const QStringList shown =
        PlayerCommandLine::NotOpenedMessage(
            PlayerCommandLine::ClassifyAll({huge, u"http://h/"_s + QString(1'000'000, u's')}, cwd))
            .split(u'\n');
    // The five lines are a heading, the path, a blank line, the second heading and the URI, so the
    // shortened texts are at 1 and 4.
    QCOMPARE(shown.size(), 5);
    // The limit includes the ellipsis, which is one character.
    QCOMPARE(shown[1].size(), PlayerCommandLine::kShownAtMost);
    QVERIFY(shown[1].startsWith(u"/x/ddd"_s));
    QVERIFY(shown[1].contains(u"d\u2026d"_s));
    QVERIFY(shown[1].endsWith(u"ddd/end.mp3"_s));
    QCOMPARE(shown[4].size(), PlayerCommandLine::kShownAtMost);
}

// Creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_PlayerCommandLine)
#include "tst_PlayerCommandLine.moc"
