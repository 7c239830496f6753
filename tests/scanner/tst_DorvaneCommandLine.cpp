// The real dorvane program in its command-line mode, compared with whole expected databases.
#include "PseudoTerminal.h"
#include "ScanFixture.h"

#include "scanner/core/CommandLine.h"

#include <QProcess>
#include <QTest>

#include <sstream>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct Result {
    // Stays -1 when the program gave no exit code of its own, so no test mistakes that for an
    // expected 0, 1 or 2.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program as a separate process with its output on pipes, so it sees no terminal.
Result Dorvane(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u"/dorvane"_s, arguments);
    // A failed start, a run over 60 seconds and a crash all end here with the default Result, so
    // the caller's check of the exit code fails.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The same command line inside this process, writing to streams the test reads.
Result DorvaneInProcess(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const auto& arg : arguments) {
        // encodeName gives the bytes a file name has on disk, the form in which a program receives
        // its arguments.
        args.push_back(QFile::encodeName(arg).toStdString());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(args, out, err);
    return {status, QByteArray::fromStdString(out.str()), QByteArray::fromStdString(err.str())};
}

} // namespace

// Most tests read one tree and two expected databases that initTestCase builds side by side, so a
// change to that tree has to change the expected text too. Tests that need links or a FIFO make
// their own fixture and leave the shared tree alone.
class tst_DorvaneCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, and the data functions rely on its files as
    // well.
    void initTestCase();
    void wholeDatabase_data();
    void wholeDatabase();
    void appendAddsToTheFile();
    void templateTail_data();
    void templateTail();
    void symbolicLinksToDirectories_data();
    void symbolicLinksToDirectories();
    void databaseToStandardOutput_data();
    void databaseToStandardOutput();
    void wrongArguments_data();
    void wrongArguments();
    void help();
    void unwritableDatabase();
    void progressOnATerminal();
    void progressRedrawnAfterErrors();
    void windowWithoutArguments();

private:
    ScanFixture m_fx;
    // Both expected texts are in the order of the output lines, each ending in CR LF.
    QByteArray m_plain;  // "§1 - §2" over the tree
    QByteArray m_quoted; // "§6§7|§4" with quotes
};

// Three albums of 150 tracks (more than one block of work per thread), a file without a tag,
// a title in Windows-1252 and a directory and a file the walk leaves out.
void tst_DorvaneCommandLine::initTestCase() {
    const QString root = m_fx.root() + u"tree/"_s;
    for (int album = 0; album < 3; ++album) {
        for (int track = 0; track < 150; ++track) {
            // Only track 7 of each album gets the byte E9, so the other titles are plain ASCII and
            // the conversion shows in three lines.
            const QByteArray title = "Title " + QByteArray::number(album) + "-" +
                                     QByteArray::number(track) + (track == 7 ? " \xE9t\xE9" : "");
            const QByteArray artist = "Artist " + QByteArray::number(album);
            // Three digits with leading zeros make the order by name the order by number: track002
            // comes before track010, so the loop can append the expected lines as it goes.
            const QString name =
                u"Album %1/track%2.mp3"_s.arg(album).arg(track, 3, 10, QLatin1Char('0'));
            m_fx.File(u"tree/"_s + name,
                      ScanFixture::Audio() + ScanFixture::Tag(title, artist, "", "1998"));
            // The file holds E9 as one byte, but the database is UTF-8, where the same letter is
            // the two bytes C3 A9.
            const QByteArray utf8Title = QByteArray(title).replace("\xE9", "\xC3\xA9");
            m_plain += artist + " - " + utf8Title + "\r\n";
            // Here §6§7 stands for the whole path, directory and then file name, and §4 for the
            // year; the quotes enclose the whole line, not each field.
            m_quoted += "\"" + QFile::encodeName(root + name) + "|1998\"\r\n";
        }
        // "zz untagged" sorts after "track149.mp3", so its line belongs between albums 1 and 2.
        // Without a tag the line is the bare file name whatever the template, though the quotes
        // still apply, and the capital extension still counts as MP3.
        if (album == 1) {
            m_fx.File(u"tree/Album 1/zz untagged.MP3"_s, ScanFixture::Audio());
            m_plain += "zz untagged\r\n";
            m_quoted += "\"zz untagged\"\r\n";
        }
    }
    // Neither file adds to the expected text. The hidden one has a valid tag, so a walk that
    // entered .cache would show up as an extra line "X - X".
    m_fx.File(u"tree/.cache/hidden.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("X", "X"));
    m_fx.File(u"tree/notes.txt"_s, "not an mp3");
}

void tst_DorvaneCommandLine::wholeDatabase_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("quoted");
    // The first three rows differ only in the number of threads and must give identical bytes, so
    // the order of the lines may not depend on which thread finishes first.
    QTest::newRow("defaults, one thread") << QStringList{u"--jobs"_s, u"1"_s} << false;
    QTest::newRow("defaults, four threads") << QStringList{u"--jobs=4"_s} << false;
    QTest::newRow("defaults, all CPUs") << QStringList{} << false;
    // "-qj2" is -q followed by -j with the value 2, and -t has its value attached in the same way.
    QTest::newRow("short options, bundled")
        << QStringList{u"-qj2"_s, u"-t\u00A76\u00A77|\u00A74"_s} << true;
    // A long option may be cut short: --temp stands for --template and --quo for --quotes.
    QTest::newRow("abbreviations")
        << QStringList{u"--temp=\u00A76\u00A77|\u00A74"_s, u"--quo"_s} << true;
    QTest::newRow("template and quotes")
        << QStringList{u"--template"_s, u"\u00A76\u00A77|\u00A74"_s, u"--quotes"_s} << true;
}

void tst_DorvaneCommandLine::wholeDatabase() {
    QFETCH(QStringList, options);
    QFETCH(bool, quoted);
    const QString database = m_fx.path(u"db.txt"_s);
    // Each row runs twice, as a separate process and inside this one, and both must write the same
    // database.
    for (const auto run : {Dorvane, DorvaneInProcess}) {
        // Written anew for each run: the old text proves that the file is replaced, and the second
        // run cannot pass on what the first one left.
        m_fx.File(u"db.txt"_s, "an old database that must go\r\n");
        const Result result =
            run(options + QStringList{u"--output"_s, database, m_fx.path(u"tree"_s)});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QByteArray()); // no terminal: no progress bar
        QCOMPARE(ScanFixture::Contents(database), quoted ? m_quoted : m_plain);
    }
}

// The first run also covers --append with no file there yet, and the slash after "tree/" must not
// change the lines.
void tst_DorvaneCommandLine::appendAddsToTheFile() {
    const QString database = m_fx.path(u"appended.txt"_s);
    const QStringList arguments{u"--append"_s, u"--output"_s, database, m_fx.path(u"tree/"_s)};
    QCOMPARE(Dorvane(arguments).exitCode, 0);
    QCOMPARE(Dorvane(arguments).exitCode, 0);
    QCOMPARE(ScanFixture::Contents(database), m_plain + m_plain);
}

void tst_DorvaneCommandLine::templateTail_data() {
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("err");
    // The ")" follows the last placeholder §4, so the line stops at "(1998" and the warning quotes
    // the lost text.
    QTest::newRow("left out, with a warning")
        << u"\u00A71 - \u00A72 (\u00A74)"_s << QByteArray("Artist 0 - Title 0-0 (1998\r\n")
        << QByteArray("dorvane: the template's text after its last placeholder, \")\", is not "
                      "written; end the template with \"\xC2\xA7\" to keep it\n");
    // With a § at the very end the ")" is no longer the tail, so it is written; the § itself is
    // not, and there is no warning.
    QTest::newRow("kept by a closing sign")
        << u"\u00A71 - \u00A72 (\u00A74)\u00A7"_s << QByteArray("Artist 0 - Title 0-0 (1998)\r\n")
        << QByteArray();
}

// The same rule as the window's; the command line says once what it leaves out.
void tst_DorvaneCommandLine::templateTail() {
    QFETCH(QString, lineTemplate);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, err);
    // The database goes to standard output, so result.out holds its lines and the warning stays
    // apart in result.err.
    const Result result =
        Dorvane({u"-t"_s, lineTemplate, u"-o"_s, u"-"_s, m_fx.path(u"tree/Album 0"_s)});
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith(firstLine), result.out.left(200).constData());
    // Album 0 has 150 tracks and no untagged file, so one line for each track makes 150.
    QCOMPARE(result.out.count('\n'), 150);
}

void tst_DorvaneCommandLine::symbolicLinksToDirectories_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // Without --follow-links, links/b is reached as a directory of its own, so y.mp3 is still
    // listed once, after x.mp3.
    QTest::newRow("named, not followed")
        << QStringList{} << QByteArray("Abc - Xyz\r\nDef - Uvw\r\n")
        << QByteArray("dorvane: links/a/to b: symbolic link to a directory, not followed\n"
                      "dorvane: links/b/up: symbolic link to a directory, not followed\n");
    // Each directory once, however many links lead to it: the loop through "up" ends.
    for (const auto& jobs : {u"-j1"_s, u"-j4"_s}) {
        // The template prints the path by which a file was found. "to b" inside links/a is met
        // before links/b, so y.mp3 is listed under the link and not again under its real
        // directory.
        QTest::addRow("followed, %s", qPrintable(jobs))
            << QStringList{u"--follow-links"_s, u"-t"_s, u"\u00A76\u00A77 \u00A71"_s, jobs}
            << QByteArray("links/a/x.mp3 Abc\r\nlinks/a/to b/y.mp3 Def\r\n") << QByteArray();
    }
}

void tst_DorvaneCommandLine::symbolicLinksToDirectories() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const ScanFixture fixture;
    fixture.File(u"links/a/x.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("Xyz", "Abc"));
    fixture.File(u"links/b/y.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("Uvw", "Def"));
    // A relative target counts from the directory that holds the link: "../b" in links/a is
    // links/b, and ".." in links/b is links itself, which closes the loop.
    QVERIFY(QFile::link(u"../b"_s, fixture.path(u"links/a/to b"_s)));
    QVERIFY(QFile::link(u".."_s, fixture.path(u"links/b/up"_s)));
    QProcess process;
    // Running in the fixture's root lets "links" be a relative argument, so the expected paths
    // hold no temporary directory name.
    process.setWorkingDirectory(fixture.root());
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u"/dorvane"_s,
                  options + QStringList{u"-o"_s, u"-"_s, u"links"_s});
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.readAllStandardOutput(), out);
    QCOMPARE(process.readAllStandardError(), err);
    QCOMPARE(process.exitCode(), 0); // a link left alone is no failure
}

void tst_DorvaneCommandLine::databaseToStandardOutput_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("replace") << QStringList{u"-o"_s, u"-"_s};
    QTest::newRow("append") << QStringList{u"--append"_s, u"--output=-"_s};
}

// "-" is standard output, and no file of that name is made.
void tst_DorvaneCommandLine::databaseToStandardOutput() {
    QFETCH(QStringList, options);
    QProcess process;
    // A file made by mistake under the name "-" would land in this directory, where the last check
    // looks for it.
    process.setWorkingDirectory(m_fx.root());
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u"/dorvane"_s,
                  options + QStringList{u"tree"_s});
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), m_plain);
    QVERIFY(!QFile::exists(m_fx.path(u"-"_s)));
}

// Each row breaks one rule, and the other arguments are valid, so the message can only come from
// that mistake.
void tst_DorvaneCommandLine::wrongArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    const QString tree = m_fx.path(u"tree"_s);
    const QString db = m_fx.path(u"never.txt"_s);
    QTest::newRow("no output") << QStringList{tree} << QByteArray("--output FILE is missing");
    QTest::newRow("no directory") << QStringList{u"--output"_s, db}
                                  << QByteArray("DIRECTORY is missing");
    QTest::newRow("two directories")
        << QStringList{u"--output"_s, db, tree, tree} << QByteArray("only one DIRECTORY");
    QTest::newRow("unknown option")
        << QStringList{u"--fast"_s, u"--output"_s, db, tree} << QByteArray("unknown option --fast");
    QTest::newRow("value missing")
        << QStringList{tree, u"--output"_s} << QByteArray("--output needs a value");
    // -q is accepted and the x after it is not, so the message names -x and not the whole bundle.
    QTest::newRow("unknown short option")
        << QStringList{u"-qx"_s, u"-o"_s, db, tree} << QByteArray("unknown option -x");
    QTest::newRow("short value missing")
        << QStringList{tree, u"-o"_s} << QByteArray("-o needs a value");
    QTest::newRow("bad jobs") << QStringList{u"--jobs"_s, u"0"_s, u"--output"_s, db, tree}
                              << QByteArray("--jobs needs a positive number");
    // notes.txt exists but is a regular file. This row alone may go without the usage lines,
    // because the command line itself is well formed.
    QTest::newRow("not a directory")
        << QStringList{u"--output"_s, db, m_fx.path(u"tree/notes.txt"_s)}
        << QByteArray("is not a directory");
}

void tst_DorvaneCommandLine::wrongArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = Dorvane(arguments);
    // Status 2 means wrong arguments; a run that starts and then fails gives 1.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), result.err.constData());
    // Where to look for the options, not all of them.
    QVERIFY2(message == "is not a directory" ||
                 result.err.endsWith("Usage: dorvane [OPTION]... --output FILE DIRECTORY\n"
                                     "Try 'dorvane --help' for more information.\n"),
             result.err.constData());
    // A rejected command line must leave no database behind, not even an empty one.
    QVERIFY(!QFile::exists(m_fx.path(u"never.txt"_s)));
}

void tst_DorvaneCommandLine::help() {
    const Result result = Dorvane({u"--help"_s});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith("Usage: dorvane [--template T] [--quotes] [--append]"));
}

// A directory where the database should be: the file cannot be created.
void tst_DorvaneCommandLine::unwritableDatabase() {
    // A directory cannot be opened for writing whatever the user's rights, so this also fails for
    // root, where a read-only file would not.
    const QString database = m_fx.Dir(u"in the way.txt"_s);
    const Result result = Dorvane({u"--output"_s, database, m_fx.path(u"tree"_s)});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Error creating database..."), result.err.constData());
}

// Standard error on a pseudo-terminal: the walk's count, then the bar, which ends on the whole
// count, also after the lines that name what could not be read.
void tst_DorvaneCommandLine::progressOnATerminal() {
    const TerminalRun run = RunWithErrorOnTerminal(
        u"dorvane"_s, {u"--output"_s, m_fx.path(u"tty.txt"_s), m_fx.path(u"tree"_s)}, m_fx.root());
    // `skipped` holds the reason when the run could not take place; the other fields are checked
    // only when it is empty.
    if (!run.skipped.isEmpty()) {
        QSKIP(qPrintable(run.skipped));
    }
    QCOMPARE(run.status, 0);
    QVERIFY2(run.terminal.contains("Walking: 1 directory, 0 files"), run.terminal.constData());
    // 3 albums of 150 tracks and the untagged file make 451; the hidden file and notes.txt are not
    // counted.
    QVERIFY2(run.terminal.contains("] 451/451 files"), run.terminal.constData());
    QVERIFY(run.terminal.contains("[########################################]"));
}

void tst_DorvaneCommandLine::progressRedrawnAfterErrors() {
    const ScanFixture fixture;
    fixture.File(u"small/a.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("Xyz", "Abc"));
    // A FIFO has an MP3 name but is no regular file. Opening one for reading normally waits for a
    // writer, so the program has to report it instead of hanging.
    QCOMPARE(::mkfifo(QFile::encodeName(fixture.path(u"small/b.mp3"_s)).constData(), 0600), 0);
    const TerminalRun run =
        RunWithErrorOnTerminal(u"dorvane"_s, {u"-o"_s, u"db.txt"_s, u"small"_s}, fixture.root());
    if (!run.skipped.isEmpty()) {
        QSKIP(qPrintable(run.skipped));
    }
    QCOMPARE(run.status, 1);
    // The line ends in CR LF here, while the tests that read a pipe see LF alone, because a
    // terminal puts a CR before each LF.
    const qsizetype error = run.terminal.indexOf("dorvane: small/b.mp3: not a regular file\r\n");
    QVERIFY2(error >= 0, run.terminal.constData());
    // The search starts at the error, so only a bar drawn after it counts. The file that failed is
    // part of the total, hence 2/2 and not 1/2.
    QVERIFY2(run.terminal.indexOf("] 2/2 files", error) > error, run.terminal.constData());
}

// No arguments: the window opens (offscreen here) and stays until it is closed.
void tst_DorvaneCommandLine::windowWithoutArguments() {
    QProcess process;
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u"/dorvane"_s, QStringList{});
    QVERIFY(process.waitForStarted());
    // Here a timeout is the success: after 1.5 seconds the program must still be running, and if
    // it has ended its error output becomes the failure message.
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    process.kill();
    // Waits for the killed process to be gone before the QProcess is destroyed.
    QVERIFY(process.waitForFinished());
}

// The window belongs to the child process, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(tst_DorvaneCommandLine)
#include "tst_DorvaneCommandLine.moc"
