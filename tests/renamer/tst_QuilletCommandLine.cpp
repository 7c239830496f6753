/*
 * Runs the quillet command line over small trees of MP3 files and compares its standard output,
 * standard error and exit status, and in many tests the names left on disk. Several tests come in
 * pairs: a _data function fills a table, and the test of the same name runs once for each row on a
 * new tree. Quillet and QuilletInProcess take the same arguments and give the same kind of result.
 * initTestCase runs before the tests and points the undo journals at a temporary directory, where
 * the undo in the jobs test finds them again.
 */
#include "Mp3Fixture.h"
#include "PseudoTerminal.h"
#include "QuilletRun.h"

#include "renamer/core/CommandLine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <sys/stat.h>

namespace {

// Follows the message in each row of wrongArguments(), so a change to this text shows up in all of
// them at once.
const QByteArray kShortUsage = "Usage: quillet [OPTION]... DIRECTORY | FILE...\n"
                               "Try 'quillet --help' for more information.\n";

const QByteArray kUsage =
    "Usage: quillet [--template T] [--recurse] [--dry-run] [--jobs N] [--codepage NAME]\n"
    "               [--tags SOURCE] DIRECTORY\n"
    "       quillet [--template T] [--dry-run] [--codepage NAME] [--tags SOURCE] FILE...\n"
    "       quillet --undo [--dry-run] [JOURNAL]\n"
    "       quillet --journals\n"
    "Renames MP3 files after their tags. Without arguments, opens the window.\n"
    "\n"
    "  -t, --template T  the new name without \".mp3\"; §1 artist, §2 title, §3 album,\n"
    "                    §4 year, §5 comment (default \"§1 - §2\"); text after the last\n"
    "                    placeholder is left out: end T with \"§\" to keep it, as in\n"
    "                    \"§1 - §2 (§4)§\". In bash, $'\\u00a7' types \"§\": -t $'\\u00a71 - "
    "\\u00a72'\n"
    "  -r, --recurse     also the subdirectories, but none whose name begins with a dot\n"
    "      --follow-links  with --recurse, also symbolic links to directories, each\n"
    "                    directory once\n"
    "  -n, --dry-run     change nothing, print what would be done (with --undo too)\n"
    "  -j, --jobs N      rename N directories at a time (default 1); the output stays in the\n"
    "                    order of a run on one thread\n"
    "  -c, --codepage NAME  the code page of the tags' text (default: the suite's setting,\n"
    "                    now windows-1252); \"--codepage help\" lists the names\n"
    "      --tags SOURCE which tag gives the fields: id3v1 (ID3v1 only), id3v2 (ID3v2,\n"
    "                    else ID3v1) or any (ID3v1, else ID3v2); where a file has no ID3\n"
    "                    tag, id3v2 and any also read APEv2 (default: the suite's\n"
    "                    setting, now id3v1)\n"
    "      --no-journal  rename without writing an undo journal\n"
    "  -u, --undo [JOURNAL]  rename the files of a run back (default: the last run)\n"
    "      --journals    list the runs that can be undone\n"
    "  -h, --help        print this help\n"
    "      --version     print the version\n"
    "\n"
    "A file is never renamed over another one. Every run that renames a file writes an undo\n"
    "journal to $XDG_STATE_HOME/quillet (else ~/.local/state/quillet). Exit status: 0 when\n"
    "every file with a usable tag got its new name (or back its old one), 1 when some could\n"
    "not, 2 for wrong arguments.\n";

// One file for each outcome. In music itself five files count as MP3, a to e, and with sub there
// are six; cover.jpg and the hidden g.mp3 are in no total of a directory run. Changing a file here
// changes the totals and messages in many rows below.
void MakeMusic(const Mp3Fixture& fixture) {
    fixture.write(u"music/a.mp3"_qs, Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"}));
    // Built with another filler than a.mp3 but with the same title and artist, so both want "Abc -
    // Xyz.mp3". a.mp3 comes first and gets the name; b.mp3 is left alone.
    fixture.write(u"music/b.mp3"_qs,
                  Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc", .filler = '\0'}));
    fixture.write(u"music/c.mp3"_qs, Mp3Fixture::Untagged());
    // Single bytes of windows-1252, \xf3 for ó and \xf6 for ö. The new name must come out in UTF-8
    // as "Björk - Jóga.mp3", which shows that the code page was applied.
    fixture.write(u"music/d.mp3"_qs,
                  Mp3Fixture::Tagged({.title = "J\xf3ga", .artist = "Bj\xf6rk"}));
    // The slash in the artist would make a path of the new name, so the file is refused. A
    // template with the title alone gives "Back.mp3", which is fine.
    fixture.write(u"music/e.mp3"_qs, Mp3Fixture::Tagged({.title = "Back", .artist = "AC/DC"}));
    fixture.write(u"music/cover.jpg"_qs, "jpeg");
    fixture.write(u"music/sub/f.mp3"_qs,
                  Mp3Fixture::Tagged({.title = "Uvw", .artist = "Def", .year = "2001"}));
    fixture.write(u"music/.hidden/g.mp3"_qs, Mp3Fixture::Tagged({.title = "Rst", .artist = "Ghi"}));
}

// The messages for music under the default template, in the order of the names. They serve the
// recursive runs as well, because sub/f.mp3 is renamed without a message.
const QByteArray kDirectoryErr = "music/b.mp3: name taken: Abc - Xyz.mp3\n"
                                 "music/c.mp3: no tag\n"
                                 "music/e.mp3: separator in the new name: AC/DC - Back.mp3\n";

} // namespace

class tst_QuilletCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void renames_data();
    void renames();
    void dryRunChangesNothing();
    void secondRunFindsNothingToDo();
    void namedPathsThatAreNoFiles();
    void progressOnATerminal();
    void symbolicLinksToDirectories_data();
    void symbolicLinksToDirectories();
    void wrongArguments_data();
    void wrongArguments();
    void help_data();
    void help();
    void jobsKeepTheOrderOfOneThread_data();
    void jobsKeepTheOrderOfOneThread();

private:
    // A member, so the directory lasts for all tests of the object and is removed with it.
    QTemporaryDir m_state;
};

void tst_QuilletCommandLine::renames_data() {
    QTest::addColumn<QString>("cwd");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    // Lists the top of music only. A row that renames just sub/f.mp3 therefore expects the
    // untouched list, and its output alone tells of the rename.
    QTest::addColumn<QStringList>("musicAfter");

    const QStringList untouched{u".hidden"_qs,   u"a.mp3"_qs, u"b.mp3"_qs, u"c.mp3"_qs,
                                u"cover.jpg"_qs, u"d.mp3"_qs, u"e.mp3"_qs, u"sub"_qs};
    // Two names differ from the untouched list, those of a.mp3 and d.mp3. The lists are in the
    // order of entries(), capitals before small letters, which puts "Björk" ahead of "b.mp3".
    const QStringList renamed{u".hidden"_qs,
                              u"Abc - Xyz.mp3"_qs,
                              u"Björk - Jóga.mp3"_qs,
                              u"b.mp3"_qs,
                              u"c.mp3"_qs,
                              u"cover.jpg"_qs,
                              u"e.mp3"_qs,
                              u"sub"_qs};

    // a and d are renamed; b, c and e are left alone, each with a line on standard error. Files
    // that cannot get their name make the status 1, even though others were renamed.
    QTest::newRow("directory") << QString() << QStringList{u"music"_qs}
                               << QByteArray("music/a.mp3 -> music/Abc - Xyz.mp3\n"
                                             "music/d.mp3 -> music/Björk - Jóga.mp3\n"
                                             "2 of 5 files renamed, 3 left alone\n")
                               << kDirectoryErr << 1 << renamed;
    // The slash after music must not be doubled in the printed paths.
    QTest::newRow("tree") << QString() << QStringList{u"--recurse"_qs, u"music/"_qs}
                          << QByteArray("music/a.mp3 -> music/Abc - Xyz.mp3\n"
                                        "music/d.mp3 -> music/Björk - Jóga.mp3\n"
                                        "music/sub/f.mp3 -> music/sub/Def - Uvw.mp3\n"
                                        "3 of 6 files renamed, 3 left alone\n")
                          << kDirectoryErr << 1 << renamed;
    // Year and title without the artist: "§4 §2" gives "2001 Uvw".
    QTest::newRow("template") << QString() << QStringList{u"-t"_qs, u"§4 §2"_qs, u"music/sub"_qs}
                              << QByteArray("music/sub/f.mp3 -> music/sub/2001 Uvw.mp3\n"
                                            "1 of 1 files renamed, 0 left alone\n")
                              << QByteArray() << 0 << untouched;
    // Options may follow the directory. "-rt§2" is -r and then -t with the rest as its value;
    // "--dry" and "--job" are each the start of one long option only. Under "§2" e.mp3 no longer
    // has a slash in its name, so four files pass. b.mp3 still collides with a.mp3, although a dry
    // run puts no Xyz.mp3 on the disk: the plan has to remember the names it has given out.
    QTest::newRow("bundled, abbreviated and mixed with the directory")
        << QString() << QStringList{u"music"_qs, u"-rt§2"_qs, u"--dry"_qs, u"--job=2"_qs}
        << QByteArray("music/a.mp3 -> music/Xyz.mp3\n"
                      "music/d.mp3 -> music/Jóga.mp3\n"
                      "music/e.mp3 -> music/Back.mp3\n"
                      "music/sub/f.mp3 -> music/sub/Uvw.mp3\n"
                      "4 of 6 files would be renamed, 2 left alone\n")
        << QByteArray("music/b.mp3: name taken: Xyz.mp3\n"
                      "music/c.mp3: no tag\n")
        << 1 << untouched;
    // Text after the last placeholder is left out, with a warning; a closing sign keeps it.
    QTest::newRow("template with a tail")
        << QString() << QStringList{u"-t"_qs, u"§1 - §2 (§4)"_qs, u"music/sub"_qs}
        << QByteArray("music/sub/f.mp3 -> music/sub/Def - Uvw (2001.mp3\n"
                      "1 of 1 files renamed, 0 left alone\n")
        << QByteArray("quillet: the template's text after its last placeholder, \")\", is not "
                      "written; end the template with \"§\" to keep it\n")
        << 0 << untouched;
    // The closing sign is no placeholder itself. It only marks the end, so the ")" before it is
    // kept and the sign does not show in the name.
    QTest::newRow("template with a kept tail")
        << QString() << QStringList{u"-t"_qs, u"§1 - §2 (§4)§"_qs, u"music/sub"_qs}
        << QByteArray("music/sub/f.mp3 -> music/sub/Def - Uvw (2001).mp3\n"
                      "1 of 1 files renamed, 0 left alone\n")
        << QByteArray() << 0 << untouched;
    // The directory is named relative to music, and the output repeats the path as it was typed,
    // "sub/f.mp3".
    QTest::newRow("template with =")
        << u"music"_qs << QStringList{u"--template=§2"_qs, u"sub"_qs}
        << QByteArray("sub/f.mp3 -> sub/Uvw.mp3\n1 of 1 files renamed, 0 left alone\n")
        << QByteArray() << 0 << untouched;
    // Named files all count, whatever they are: four in the total, three of them left alone.
    // cover.jpg gets a message here, while a directory run passes over it in silence.
    QTest::newRow("files")
        << QString()
        << QStringList{u"music/a.mp3"_qs, u"music/c.mp3"_qs, u"music/missing.mp3"_qs,
                       u"music/cover.jpg"_qs}
        << QByteArray("music/a.mp3 -> music/Abc - Xyz.mp3\n1 of 4 files renamed, 3 left alone\n")
        << QByteArray(
               "music/c.mp3: no tag\nmusic/missing.mp3: cannot open: No such file or directory\n"
               "music/cover.jpg: not an MP3 file\n")
        << 1 << QStringList{u".hidden"_qs,   u"Abc - Xyz.mp3"_qs, u"b.mp3"_qs, u"c.mp3"_qs,
                            u"cover.jpg"_qs, u"d.mp3"_qs,         u"e.mp3"_qs, u"sub"_qs};
    // "--" ends the options, and the paths before and after it make one list. The output keeps the
    // order of the arguments, not that of the names.
    QTest::newRow("files, all renamed")
        << u"music"_qs << QStringList{u"d.mp3"_qs, u"sub/f.mp3"_qs, u"--"_qs, u"a.mp3"_qs}
        << QByteArray("d.mp3 -> Björk - Jóga.mp3\nsub/f.mp3 -> sub/Def - Uvw.mp3\n"
                      "a.mp3 -> Abc - Xyz.mp3\n3 of 3 files renamed, 0 left alone\n")
        << QByteArray() << 0 << renamed;
    // From inside music, "../music/b.mp3" lies in the same directory as "a.mp3". Nothing is
    // renamed in a dry run, so the collision shows only if the two spellings are recognised as one
    // directory.
    QTest::newRow("same tag twice, one directory written two ways")
        << u"music"_qs << QStringList{u"--dry-run"_qs, u"a.mp3"_qs, u"../music/b.mp3"_qs}
        << QByteArray("a.mp3 -> Abc - Xyz.mp3\n1 of 2 files would be renamed, 1 left alone\n")
        << QByteArray("../music/b.mp3: name taken: Abc - Xyz.mp3\n") << 1 << untouched;
    // The same collision in a real run: b.mp3 must not replace the file that a.mp3 has just
    // become.
    QTest::newRow("same tag twice among files")
        << u"music"_qs << QStringList{u"a.mp3"_qs, u"b.mp3"_qs}
        << QByteArray("a.mp3 -> Abc - Xyz.mp3\n1 of 2 files renamed, 1 left alone\n")
        << QByteArray("b.mp3: name taken: Abc - Xyz.mp3\n") << 1
        << QStringList{u".hidden"_qs,   u"Abc - Xyz.mp3"_qs, u"b.mp3"_qs, u"c.mp3"_qs,
                       u"cover.jpg"_qs, u"d.mp3"_qs,         u"e.mp3"_qs, u"sub"_qs};
}

void tst_QuilletCommandLine::renames() {
    QFETCH(QString, cwd);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    QFETCH(QStringList, musicAfter);
    // Both ways of running must agree on each row. Each pass builds its own tree, because the
    // first one has already renamed the files in its own. The list deduces a single type, so both
    // functions need the same signature.
    for (const auto run : {Quillet, QuilletInProcess}) {
        const Mp3Fixture fixture;
        MakeMusic(fixture);
        const auto before = fixture.checksums();

        const auto result = run(fixture.path(cwd), args);

        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
        QCOMPARE(result.status, status);
        QCOMPARE(fixture.entries(u"music"_qs), musicAfter);
        // Checked for each row, so a recursive run that entered a directory with a leading dot
        // would fail here.
        QCOMPARE(fixture.entries(u"music/.hidden"_qs), QStringList{u"g.mp3"_qs});
        // The checksums do not depend on the names, so they stay equal over the renames and differ
        // only if a file was altered, lost or overwritten.
        QCOMPARE(fixture.checksums(), before);
    }
}

void tst_QuilletCommandLine::dryRunChangesNothing() {
    const Mp3Fixture fixture;
    MakeMusic(fixture);
    const auto before = fixture.entries(u"music"_qs);

    const auto result = Quillet(fixture.root(), {u"--dry-run"_qs, u"-r"_qs, u"music"_qs});

    QCOMPARE(result.out, QByteArray("music/a.mp3 -> music/Abc - Xyz.mp3\n"
                                    "music/d.mp3 -> music/Björk - Jóga.mp3\n"
                                    "music/sub/f.mp3 -> music/sub/Def - Uvw.mp3\n"
                                    "3 of 6 files would be renamed, 3 left alone\n"));
    // A dry run gives the same messages and the same status as the real one, so it can tell
    // beforehand whether a run would go through.
    QCOMPARE(result.err, kDirectoryErr);
    QCOMPARE(result.status, 1);
    QCOMPARE(fixture.entries(u"music"_qs), before);
    QCOMPARE(fixture.entries(u"music/sub"_qs), QStringList{u"f.mp3"_qs});
}

void tst_QuilletCommandLine::secondRunFindsNothingToDo() {
    const Mp3Fixture fixture;
    MakeMusic(fixture);
    // Renames f.mp3 to "Def - Uvw.mp3", so the second run meets a file that already has its name.
    QCOMPARE(Quillet(fixture.root(), {u"music/sub"_qs}).status, 0);

    const auto again = Quillet(fixture.root(), {u"music/sub"_qs});

    QCOMPARE(again.out, QByteArray("0 of 1 files renamed, 1 left alone\n"));
    QCOMPARE(again.err, QByteArray("music/sub/Def - Uvw.mp3: name unchanged\n"));
    // An unchanged name counts as left alone but is no failure, unlike a missing tag or a taken
    // name, which give 1.
    QCOMPARE(again.status, 0);
}

void tst_QuilletCommandLine::namedPathsThatAreNoFiles() {
    const Mp3Fixture fixture;
    MakeMusic(fixture);
    QCOMPARE(::mkfifo(QFile::encodeName(fixture.path(u"music/pipe.mp3"_qs)).constData(), 0600), 0);

    // A mistyped directory is no success; a fifo would block the read of its tail for good.
    const auto result = Quillet(fixture.root(), {u"musik"_qs, u"music/pipe.mp3"_qs});

    QCOMPARE(result.out, QByteArray("0 of 2 files renamed, 2 left alone\n"));
    QCOMPARE(result.err, QByteArray("musik: cannot open: No such file or directory\n"
                                    "music/pipe.mp3: not a regular file\n"));
    // Neither path could be renamed, and a run that did nothing it was asked for must not report
    // 0.
    QCOMPARE(result.status, 1);
}

// Standard error on a pseudo-terminal: a count of what was done below the lines on it, while
// standard output holds the plan alone.
void tst_QuilletCommandLine::progressOnATerminal() {
    const Mp3Fixture fixture;
    MakeMusic(fixture);
    // "-rn" is a recursive dry run, so the tree stays as it is. Standard output is captured apart
    // from the terminal.
    const TerminalRun run =
        RunWithErrorOnTerminal(u"quillet"_qs, {u"-rn"_qs, u"music"_qs}, fixture.root());
    // The helper gives a reason when it could not run with a terminal; that skips the test instead
    // of failing it.
    if (!run.skipped.isEmpty()) {
        QSKIP(qPrintable(run.skipped));
    }
    QCOMPARE(run.out, QByteArray("music/a.mp3 -> music/Abc - Xyz.mp3\n"
                                 "music/d.mp3 -> music/Björk - Jóga.mp3\n"
                                 "music/sub/f.mp3 -> music/sub/Def - Uvw.mp3\n"
                                 "3 of 6 files would be renamed, 3 left alone\n"));
    QCOMPARE(run.status, 1);
    // How often the line is drawn depends on the clock; where it stands does not.
    const QByteArray erase = "\r\x1b[K";
    // Read from left to right: the count is erased, the messages of music follow, and the count is
    // drawn again below them. The terminal turns \n into \r\n, hence the replace(), which works on
    // a copy because it changes the array in place. The directory music makes "1 directory, 5
    // files".
    QVERIFY2(run.terminal.contains(erase + QByteArray(kDirectoryErr).replace("\n", "\r\n") + erase +
                                   "Dry run: 1 directory, 5 files"),
             run.terminal.constData());
    // The last count stays on the screen and ends its line, so whatever is printed next starts on
    // a new one. With sub it is two directories and six files.
    QVERIFY2(run.terminal.endsWith(erase + "Dry run: 2 directories, 6 files\r\n"),
             run.terminal.constData());
}

void tst_QuilletCommandLine::symbolicLinksToDirectories_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // y.mp3 is reached through the real tree/b. Links are named on standard error, so that nobody
    // takes their contents for handled.
    QTest::newRow("named, not followed")
        << QStringList{u"-rn"_qs, u"tree"_qs}
        << QByteArray("tree/a/x.mp3 -> tree/a/Abc - Xyz.mp3\n"
                      "tree/b/y.mp3 -> tree/b/Def - Uvw.mp3\n"
                      "2 of 2 files would be renamed, 0 left alone\n")
        << QByteArray("tree/a/to b: symbolic link to a directory, not followed\n"
                      "tree/b/up: symbolic link to a directory, not followed\n");
    // Each directory once, however many links lead to it: the loop through "up" ends.
    QTest::newRow("followed") << QStringList{u"-rn"_qs, u"--follow-links"_qs, u"tree"_qs}
                              << QByteArray("tree/a/x.mp3 -> tree/a/Abc - Xyz.mp3\n"
                                            "tree/a/to b/y.mp3 -> tree/a/to b/Def - Uvw.mp3\n"
                                            "2 of 2 files would be renamed, 0 left alone\n")
                              << QByteArray();
    // tree/a holds the link "to b", but without --recurse no subdirectory was asked for and the
    // link is not worth a message.
    QTest::newRow("without recursion, nothing to say")
        << QStringList{u"-n"_qs, u"tree/a"_qs}
        << QByteArray("tree/a/x.mp3 -> tree/a/Abc - Xyz.mp3\n"
                      "1 of 1 files would be renamed, 0 left alone\n")
        << QByteArray();
}

void tst_QuilletCommandLine::symbolicLinksToDirectories() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Mp3Fixture fixture;
    fixture.write(u"tree/a/x.mp3"_qs, Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"}));
    fixture.write(u"tree/b/y.mp3"_qs, Mp3Fixture::Tagged({.title = "Uvw", .artist = "Def"}));
    // The first argument is the target as the link stores it, relative to the link's own
    // directory: "../b" from tree/a is tree/b, and ".." from tree/b is tree. With --follow-links,
    // tree/b is first met through "to b", so y.mp3 is listed under that path and not again under
    // tree/b.
    QVERIFY(QFile::link(u"../b"_qs, fixture.path(u"tree/a/to b"_qs)));
    QVERIFY(QFile::link(u".."_qs, fixture.path(u"tree/b/up"_qs)));

    const auto result = Quillet(fixture.root(), args);

    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, 0); // a link left alone is no failure
}

void tst_QuilletCommandLine::wrongArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("unknown option")
        << QStringList{u"-x"_qs, u"music"_qs} << QByteArray("quillet: unknown option -x\n");
    QTest::newRow("template without text") << QStringList{u"music"_qs, u"--template"_qs}
                                           << QByteArray("quillet: --template needs a template\n");
    QTest::newRow("nothing to rename")
        << QStringList{u"--dry-run"_qs} << QByteArray("quillet: name a directory or MP3 files\n");
    QTest::newRow("recursion over files") << QStringList{u"-r"_qs, u"music/a.mp3"_qs}
                                          << QByteArray("quillet: --recurse needs a directory\n");
    // The message names the first directory, since a directory is accepted only as the sole path.
    QTest::newRow("two directories")
        << QStringList{u"music"_qs, u"music/sub"_qs}
        << QByteArray("quillet: music is a directory; name one directory or files\n");
    QTest::newRow("no number of jobs") << QStringList{u"-r"_qs, u"music"_qs, u"--jobs"_qs}
                                       << QByteArray("quillet: --jobs needs a positive number\n");
    // The bundle is taken letter by letter: r is known, x is not, and the message names x alone
    // instead of the whole "-rxn".
    QTest::newRow("unknown option in a bundle")
        << QStringList{u"-rxn"_qs, u"music"_qs} << QByteArray("quillet: unknown option -x\n");
    QTest::newRow("unknown long option")
        << QStringList{u"--fast"_qs, u"music"_qs} << QByteArray("quillet: unknown option --fast\n");
    // "--j" begins both --jobs and --journals and is refused with the candidates listed; one or
    // two letters more decide it, as "--job" does in renames_data().
    QTest::newRow("ambiguous abbreviation")
        << QStringList{u"--j"_qs, u"music"_qs}
        << QByteArray("quillet: option --j is ambiguous (--jobs, --journals)\n");
    QTest::newRow("value to an option without one")
        << QStringList{u"--recurse=yes"_qs, u"music"_qs}
        << QByteArray("quillet: option --recurse takes no value\n");
    // Here -t is the last letter of the last argument, so neither the bundle nor a next argument
    // holds a value. The message uses the short spelling, as it was typed.
    QTest::newRow("bundled template without text")
        << QStringList{u"music"_qs, u"-rt"_qs} << QByteArray("quillet: -t needs a template\n");
    // Every file would say "empty fields".
    for (const auto& text : {u"%1 - %2"_qs, QString(), u"§9 - §0"_qs}) {
        // The three templates are plain text without the sign, nothing at all, and signs with
        // digits outside 1 to 5, which do not count as placeholders.
        QTest::addRow("template \"%s\"", qPrintable(text))
            << QStringList{u"--template="_qs + text, u"music"_qs}
            << QByteArray("quillet: the template has no placeholder §1..§5\n");
    }
    // Zero is a number but not a positive one, and gets the same message as a missing value.
    QTest::newRow("zero jobs") << QStringList{u"--jobs=0"_qs, u"music"_qs}
                               << QByteArray("quillet: --jobs needs a positive number\n");
    // More threads than the system gives would abort the program.
    QTest::newRow("jobs past the cap") << QStringList{u"-r"_qs, u"--jobs=100000"_qs, u"music"_qs}
                                       << QByteArray("quillet: --jobs takes at most 64\n");
}

void tst_QuilletCommandLine::wrongArguments() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    const Mp3Fixture fixture;
    MakeMusic(fixture);
    const auto before = fixture.checksums();

    const auto result = Quillet(fixture.root(), args);

    QCOMPARE(result.out, QByteArray());
    // The whole of standard error is the one message and the short usage, so no second complaint
    // may follow the first.
    QCOMPARE(result.err, message + kShortUsage);
    QCOMPARE(result.status, 2);
    // A wrong argument has to stop the run before the first rename. The checksums would not notice
    // a new name, so the listing is compared as well.
    QCOMPARE(fixture.entries(u"music/sub"_qs), QStringList{u"f.mp3"_qs});
    QCOMPARE(fixture.checksums(), before);
}

void tst_QuilletCommandLine::help_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("help") << QStringList{u"--help"_qs} << kUsage;
    // "-h" wins although the rest would make a valid recursive run; the output is the help alone.
    QTest::newRow("help among other options") << QStringList{u"-rh"_qs, u"music"_qs} << kUsage;
    // SUITE_VERSION is joined to its neighbours by the compiler and must therefore be a string
    // literal.
    QTest::newRow("version") << QStringList{u"--version"_qs}
                             << QByteArray("quillet " SUITE_VERSION "\n");
    QTest::newRow("version abbreviated")
        << QStringList{u"--vers"_qs} << QByteArray("quillet " SUITE_VERSION "\n");
}

void tst_QuilletCommandLine::help() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    const Mp3Fixture fixture;
    const auto result = Quillet(fixture.root(), args);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
}

void tst_QuilletCommandLine::initTestCase() {
    // The runs' undo journals go here, never into the user's own state directory.
    QVERIFY(m_state.isValid());
    // Set for this process, so that both the runs inside it and the programs it starts see it. If
    // the check above fails, Qt Test runs none of the test functions, and no journal is written
    // elsewhere.
    qputenv("XDG_STATE_HOME", m_state.path().toLocal8Bit());
}

// Needs only the class declaration, so test functions may still be defined below it. No display is
// required.
QTEST_GUILESS_MAIN(tst_QuilletCommandLine)
// Every directory's renames and collisions stay on one thread, and the output is that of a run
// on one thread, line for line.
void tst_QuilletCommandLine::jobsKeepTheOrderOfOneThread_data() {
    // The job count is given once in each row, in different spellings; the dry run has no undo to
    // check afterwards.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("2 jobs") << QStringList{u"-r"_qs, u"--jobs"_qs, u"2"_qs};
    QTest::newRow("4 jobs, dry run") << QStringList{u"-r"_qs, u"-n"_qs, u"-j"_qs, u"4"_qs};
    QTest::newRow("16 jobs") << QStringList{u"--recurse"_qs, u"--jobs=16"_qs};
}

void tst_QuilletCommandLine::jobsKeepTheOrderOfOneThread() {
    QFETCH(QStringList, args);
    // 40 directories, some nested seven deep, each with renames, a collision, an untagged
    // file and a separator.
    auto make = [](const Mp3Fixture& fixture) {
        for (int d = 0; d < 40; ++d) {
            QString dir = u"music/"_qs;
            // Builds a chain of d % 8 + 1 directories, and the files go into the last one: d = 10
            // gives music/d10-0/d10-1/d10-2/. The different depths make the directories differ in
            // their place in the walk.
            for (int level = 0; level <= d % 8; ++level) {
                dir += u"d%1-%2/"_qs.arg(d).arg(level);
            }
            // f00 to f09 get the titles T0 to T9 and become "X - T0.mp3" and so on, f10 has a
            // slash in its title, and f11 has no tag. Of the 480 files 400 are renamed.
            for (int f = 0; f < 12; ++f) {
                const QByteArray title = "T" + QByteArray::number(f % 10);
                fixture.write(dir + u"f%1.mp3"_qs.arg(f, 2, 10, QLatin1Char('0')),
                              f == 11   ? Mp3Fixture::Untagged()
                              : f == 10 ? Mp3Fixture::Tagged({.title = "A/B", .artist = "X"})
                                        : Mp3Fixture::Tagged({.title = title, .artist = "X"}));
            }
        }
    };
    auto names = [](const Mp3Fixture& fixture) {
        QStringList all;
        QDirIterator it(fixture.path(u"music"_qs), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Cuts off the root, which differs between two fixtures, so that their lists can be
            // compared.
            all << it.next().mid(fixture.root().size());
        }
        // QDirIterator promises no order.
        all.sort();
        return all;
    };
    // A run changes its tree, so each of the two gets its own, built alike.
    const Mp3Fixture one;
    const Mp3Fixture many;
    make(one);
    make(many);
    // The row's own job count is still among the arguments, so this run is the sequential one only
    // if the later --jobs=1 holds. It must also come before the parallel run: the undo below takes
    // back the last one.
    const auto sequential =
        QuilletInProcess(one.root(), QStringList{args} << u"--jobs=1"_qs << u"music"_qs);
    const auto parallel = QuilletInProcess(many.root(), QStringList{args} << u"music"_qs);
    // Guards the comparisons that follow, which two empty outputs would pass as well.
    QVERIFY(sequential.out.count('\n') > 1);
    QVERIFY(sequential.err.count('\n') > 1);
    QCOMPARE(parallel.out, sequential.out);
    QCOMPARE(parallel.err, sequential.err);
    QCOMPARE(parallel.status, sequential.status);
    QCOMPARE(names(many), names(one));
    // The journal written from several threads undoes the run.
    if (!args.contains(u"-n"_qs)) {
        // A third tree that was never renamed supplies the original names, as both others have
        // changed by now.
        const Mp3Fixture fresh;
        make(fresh);
        // Without a journal named, --undo takes the last run, which is the parallel one over this
        // tree. Another run in between would put its own journal last.
        const auto undone = QuilletInProcess(many.root(), {u"--undo"_qs});
        QCOMPARE(undone.status, 0);
        QCOMPARE(names(many), names(fresh));
    }
}

#include "tst_QuilletCommandLine.moc"
