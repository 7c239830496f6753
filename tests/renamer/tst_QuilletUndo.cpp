/*
 * Renames tagged files in a temporary tree, undoes the run from the journal it left, and checks
 * names, messages and exit status at each stage. Most tests write files through Mp3Fixture, run
 * the renamer, read the journal and then run --undo. QuilletInProcess runs the command inside the
 * test, while Quillet starts the program; both find the journals through XDG_STATE_HOME, which
 * init() points at a new directory. A journal whose counts are compared later has to be read
 * before the undo, because the undo marks its files off. The last tests turn to the code page in
 * which tag bytes are read.
 */
#include "Mp3Fixture.h"
#include "QuilletRun.h"

#include "renamer/core/JournalDirectory.h"
#include "renamer/core/MainModule.h"
#include "renamer/core/RenameRun.h"
#include "renamer/core/RunReport.h"
#include "renamer/core/UndoCommand.h"

#include "common/CodePage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// `dirs` directories of `perDir` tagged files, a few untagged, one name holding a line feed.
void MakeTree(const Mp3Fixture& fixture, int dirs, int perDir) {
    for (int d = 0; d < dirs; ++d) {
        for (int f = 0; f < perDir; ++f) {
            const QString name = u"tree/d%1/f%2.mp3"_qs.arg(d).arg(f);
            // The last file of each ten has no tag and must be left alone by a run. With perDir 40
            // these are f9, f19, f29 and f39, so 4 of each directory's 40 files keep their names.
            if (f % 10 == 9) {
                fixture.write(name, Mp3Fixture::Untagged());
                continue;
            }
            fixture.write(name, Mp3Fixture::Tagged({.title = "Title " + QByteArray::number(f),
                                                    .artist = "Artist " + QByteArray::number(d)}));
        }
    }
    // The journal holds one rename per line, so this old name comes back only if its line feed
    // survives being written and read again. The file lies in tree itself, beside the d
    // directories, and adds one to the number of tagged files.
    fixture.write(u"tree/line\nfeed.mp3"_qs, Mp3Fixture::Tagged({.title = "Lf", .artist = "X"}));
}

// The line an undo of `journal` begins with.
QByteArray Undoing(const quillet::Journal& journal, const char* verb = "Undoing") {
    // The count in the line is what was still undoable, so callers pass a journal they read before
    // the undo. One read afterwards has fewer files left, or 0 when all came back.
    return QByteArray(verb) + " the run of " + quillet::JournalTime(journal.Time()).c_str() +
           " in " + journal.RunDirectory().c_str() + " (" +
           quillet::CountOfFiles(journal.UndoableCount()).c_str() + ")\n";
}

} // namespace

class tst_QuilletUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void treeRunIsUndoneToTheStart();
    void undoLeavesAloneANameTakenSince();
    void undoOfANamedJournal();
    void undoGoesOnPastARunItCannotFullyRestore();
    void damagedLinesAreReported();
    void killedRunIsUndone();
    void dryRunOfAnUndoChangesNothing();
    void undoOfARunInAnotherTreeAsks();
    void runsWithoutRenamesKeepNoJournal();
    void journalListShowsControlsAsQuestionMarks();
    void codePages_data();
    void codePages();
    void codePageNames();
    void savedCodePageIsTheDefault();

private:
    // Built anew on each call, so it follows the directory init() made for the current test. The
    // "/quillet" has to match the place the program uses under XDG_STATE_HOME, or the lists here
    // would be empty.
    [[nodiscard]] quillet::JournalDirectory Journals() const {
        return quillet::JournalDirectory(m_state->path().toStdString() + "/quillet");
    }
    // Held by pointer so that init() can replace it: the assignment deletes the previous test's
    // directory, with the journals in it, once the new one exists.
    std::unique_ptr<QTemporaryDir> m_state;
};

// Qt Test calls this slot before each test function and again before each data row. That is why
// tests can expect exactly one or two journals, and address them by index, whatever ran before.
void tst_QuilletUndo::init() {
    // A fresh state directory for each test, never the user's own.
    m_state = std::make_unique<QTemporaryDir>();
    QVERIFY(m_state->isValid());
    // Has to be set before the first run of a test. The variable belongs to the process, so
    // in-process runs read it directly, and a started program gets it with its environment.
    qputenv("XDG_STATE_HOME", m_state->path().toLocal8Bit());
}

void tst_QuilletUndo::treeRunIsUndoneToTheStart() {
    Mp3Fixture fixture;
    // 5 directories of 40 files and the one with the line feed make 201. Of these 5 * 4 = 20 are
    // untagged, which leaves 181 to rename.
    MakeTree(fixture, 5, 40);
    const auto before = TreeSnapshot(fixture.path(u"tree"_qs));

    const Result run = QuilletInProcess(fixture.root(), {u"--recurse"_qs, u"tree"_qs});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.endsWith("181 of 201 files renamed, 20 left alone\n"));
    // Guards the comparison at the end: if the snapshot did not notice renames, being equal to the
    // first one after the undo would prove nothing.
    QVERIFY(TreeSnapshot(fixture.path(u"tree"_qs)) != before);

    const auto journals = Journals().List();
    QCOMPARE(journals.size(), std::size_t{1});
    QCOMPARE(journals[0].RenamedCount(), std::size_t{181});
    // The run was given the relative name tree, but the list shows the whole path, so that a
    // journal makes sense from any current directory.
    const Result list = QuilletInProcess(fixture.root(), {u"--journals"_qs});
    QCOMPARE(list.status, 0);
    QVERIFY2(list.out.contains("  181 files  " + fixture.path(u"tree"_qs).toUtf8() + '\n'),
             list.out.constData());

    // The program itself finds the journal the in-process run wrote.
    const Result undo = Quillet(fixture.root(), {u"--undo"_qs});
    QCOMPARE(undo.err, QByteArray());
    QCOMPARE(undo.out, Undoing(journals[0]) + "181 files restored, 0 left alone\n");
    QCOMPARE(undo.status, 0);
    QCOMPARE(TreeSnapshot(fixture.path(u"tree"_qs)), before);

    // The journal is still there, but none of its files is left to undo. The command says so and
    // fails with 1 instead of renaming anything a second time.
    const Result again = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QCOMPARE(again.status, 1);
    QVERIFY(again.err.startsWith("quillet: no rename run to undo"));
    QCOMPARE(TreeSnapshot(fixture.path(u"tree"_qs)), before);
}

void tst_QuilletUndo::undoLeavesAloneANameTakenSince() {
    Mp3Fixture fixture;
    fixture.write(u"m/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.write(u"m/b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "B"}));
    QCOMPARE(QuilletInProcess(fixture.root(), {u"m"_qs}).status, 0);
    // The run moved a.mp3 to "A - One.mp3", so the old name was free; now a stranger holds it.
    // Undoing this rename would have to replace that file.
    fixture.write(u"m/a.mp3"_qs, "a new file");

    // Read now, while both files are undoable: the expected first line of the undo says 2 files,
    // though only one of them will come back.
    const auto journal = *Journals().Last();
    const Result undo = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QCOMPARE(undo.status, 1);
    QCOMPARE(undo.out, Undoing(journal) + "1 file restored, 1 left alone\n");
    // The message names the file by the path it has now, since that is where the user finds it,
    // and gives the old name without its directory.
    QCOMPARE(undo.err, fixture.path(u"m/A - One.mp3"_qs).toUtf8() +
                           ": another file bears the old name a.mp3\n");
    // One refused file does not stop the others: b.mp3 has its old name again, and "A - One.mp3"
    // stays as the run left it.
    QCOMPARE(fixture.entries(u"m"_qs), (QStringList{u"A - One.mp3"_qs, u"a.mp3"_qs, u"b.mp3"_qs}));
    // The names would look the same if the two files had been swapped, so the content of a.mp3 is
    // read as well.
    QFile kept(fixture.path(u"m/a.mp3"_qs));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("a new file"));
}

void tst_QuilletUndo::undoOfANamedJournal() {
    Mp3Fixture fixture;
    fixture.write(u"one/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.write(u"two/b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "B"}));
    // Two runs make two journals, one for a directory and one for a single file. The list has the
    // older run first, so index 0 is the run in one.
    QCOMPARE(QuilletInProcess(fixture.root(), {u"one"_qs}).status, 0);
    QCOMPARE(QuilletInProcess(fixture.root(), {u"two/b.mp3"_qs}).status, 0);
    const auto journals = Journals().List();
    QCOMPARE(journals.size(), std::size_t{2});
    // Only the file name is kept, the part after the last slash. A bare name like this is looked
    // up among the journals, as nothing of that name lies in the directory the command runs in.
    const QString first = QString::fromStdString(journals[0].Path()).section(QLatin1Char('/'), -1);

    // Without the name the undo would take the latest run, the one in two. The entries below show
    // that the older run is undone and the newer one is left as it was.
    const Result undo = QuilletInProcess(fixture.root(), {u"--undo"_qs, first});
    QCOMPARE(undo.out, Undoing(journals[0]) + "1 file restored, 0 left alone\n");
    QCOMPARE(fixture.entries(u"one"_qs), QStringList{u"a.mp3"_qs});
    QCOMPARE(fixture.entries(u"two"_qs), QStringList{u"B - Two.mp3"_qs});

    // A name with a slash is a path from the current directory, not a name in the journal
    // directory. This is why ./one further down meets the fixture's own folder and is refused as a
    // directory.
    const Result missing = QuilletInProcess(fixture.root(), {u"-u"_qs, u"./nothing.journal"_qs});
    QCOMPARE(missing.status, 1);
    QCOMPARE(missing.err, QByteArray("quillet: ./nothing.journal: No such file or directory\n"));
    const Result folder = QuilletInProcess(fixture.root(), {u"--undo"_qs, u"./one"_qs});
    QCOMPARE(folder.status, 1);
    QCOMPARE(folder.err, QByteArray("quillet: ./one: Is a directory\n"));
    // Opened without waiting for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(fixture.path(u"fifo.journal"_qs)).constData(), 0600), 0);
    // An ordinary open of a FIFO for reading waits until somebody opens it for writing. Nobody
    // does here, so such an open would leave the test standing still instead of failing.
    const Result fifo = QuilletInProcess(fixture.root(), {u"--undo"_qs, u"./fifo.journal"_qs});
    QCOMPARE(fifo.status, 1);
    QCOMPARE(fifo.err, QByteArray("quillet: ./fifo.journal: Invalid argument\n"));
}

// A run with a file its undo cannot restore is finished all the same: the next undo goes on
// to the run before, and the list keeps the file with its reason.
void tst_QuilletUndo::undoGoesOnPastARunItCannotFullyRestore() {
    Mp3Fixture fixture;
    fixture.write(u"one/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.write(u"two/b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "B"}));
    fixture.write(u"two/c.mp3"_qs, Mp3Fixture::Tagged({.title = "Three", .artist = "C"}));
    QCOMPARE(QuilletInProcess(fixture.root(), {u"one"_qs}).status, 0);
    QCOMPARE(QuilletInProcess(fixture.root(), {u"two"_qs}).status, 0);
    // The file now exists under neither its old nor its new name, so no later undo could bring it
    // back. If the run counted as unfinished for its sake, plain --undo would stop at it again and
    // again.
    QVERIFY(QFile::remove(fixture.path(u"two/C - Three.mp3"_qs)));
    // Both journals are read before the first undo, for the counts in the lines expected below: 2
    // files for the run in two, 1 file for the run in one.
    const auto journals = Journals().List();
    QCOMPARE(journals.size(), std::size_t{2});

    const Result first = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QCOMPARE(first.status, 1);
    QCOMPARE(first.out, Undoing(journals[1]) + "1 file restored, 1 left alone\n");
    QCOMPARE(first.err,
             fixture.path(u"two/C - Three.mp3"_qs).toUtf8() + ": the renamed file is gone\n");

    // The run in two is the newer one and so ends the list. Its line begins with the time, which
    // the test does not check, hence endsWith. The file left alone follows, indented, with its
    // reason.
    const Result list = QuilletInProcess(fixture.root(), {u"--journals"_qs});
    QCOMPARE(list.status, 0);
    const QByteArray two = fixture.path(u"two"_qs).toUtf8();
    QVERIFY2(list.out.endsWith("  2 files, 1 undone, 1 left alone  " + two + "\n    " + two +
                               "/C - Three.mp3: the renamed file is gone\n"),
             list.out.constData());

    // The same command as before now reaches the run in one, because nothing in the newer run is
    // waiting any more. Status 0 shows that the earlier failure is not reported twice.
    const Result second = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QCOMPARE(second.err, QByteArray());
    QCOMPARE(second.out, Undoing(journals[0]) + "1 file restored, 0 left alone\n");
    QCOMPARE(second.status, 0);
    QCOMPARE(fixture.entries(u"one"_qs), QStringList{u"a.mp3"_qs});
    QCOMPARE(fixture.entries(u"two"_qs), QStringList{u"b.mp3"_qs});
    QVERIFY(QuilletInProcess(fixture.root(), {u"--undo"_qs})
                .err.startsWith("quillet: no rename run to undo"));
}

// Lines that cannot be read are told with their numbers, and fail the command; a journal
// with CR LF line ends reads whole.
void tst_QuilletUndo::damagedLinesAreReported() {
    Mp3Fixture fixture;
    fixture.write(u"m/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.write(u"m/b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "B"}));
    fixture.write(u"m/c.mp3"_qs, Mp3Fixture::Tagged({.title = "Three", .artist = "C"}));
    QCOMPARE(QuilletInProcess(fixture.root(), {u"m"_qs}).status, 0);
    const QString path = QString::fromStdString(Journals().List().at(0).Path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The journal ends in a line feed, so splitting gives an empty last element. Joining the parts
    // again then puts a line end after the last rename too.
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QCOMPARE(lines.size(), 5); // the header, three renames, and nothing after the last line feed
    lines[2].insert(6, QByteArray(4, '\0'));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each line now ends in CR LF. If the CR were taken as part of a name, the two undamaged
    // renames could not be undone either.
    file.write(lines.join("\r\n"));
    file.close();

    const Result list = QuilletInProcess(fixture.root(), {u"--journals"_qs});
    QCOMPARE(list.status, 1);
    // The damaged rename is still counted here, so the run keeps its 3 files. The undo below
    // speaks only of the 2 it could read.
    QVERIFY2(list.out.contains("  3 files  "), list.out.constData());
    const QByteArray damaged =
        "quillet: line 3 of " + path.toUtf8() + " cannot be read: it holds NUL bytes\n";
    QCOMPARE(list.err, damaged);

    // The damaged line costs only its own file. b.mp3 is neither restored nor counted as left
    // alone; it shows only in the error text and in the status of 1.
    const Result undo = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QCOMPARE(undo.status, 1);
    QVERIFY(undo.out.endsWith("2 files restored, 0 left alone\n"));
    QCOMPARE(undo.err, damaged);
    QCOMPARE(fixture.entries(u"m"_qs), (QStringList{u"B - Two.mp3"_qs, u"a.mp3"_qs, u"c.mp3"_qs}));
}

void tst_QuilletUndo::killedRunIsUndone() {
    Mp3Fixture fixture;
    // 4 directories with 27 tagged files each, and the one with the line feed, give 109 files to
    // rename. The 50th therefore falls in the middle of the run.
    MakeTree(fixture, 4, 30);
    const auto before = TreeSnapshot(fixture.path(u"tree"_qs));
    const std::string root = fixture.path(u"tree"_qs).toStdString();
    // Made before the fork, so that parent and child speak of the same journal directory.
    const auto journals = Journals();

    // The run dies after its 50th rename, as a killed program would: nothing is cleaned up.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // Only the child enters this block. If the kill did not come, it would leave through _exit(0),
    // which runs none of the test program's exit handlers, and the parent's check for SIGKILL
    // would fail.
    if (child == 0) {
        struct KilledAtFifty : quillet::RenameObserver {
            void FileDone(const std::string&, const std::string&,
                          const quillet::FileResult& result) override {
                // The counter goes up only when the outcome is Renamed, because && skips its right
                // side otherwise; untagged files do not count. A plain int is enough, as the run
                // has one job. SIGKILL cannot be caught, so no destructor gets to finish the
                // journal.
                if (result.outcome == quillet::FileOutcome::Renamed && ++renamed == 50) {
                    ::raise(SIGKILL);
                }
            }
            int renamed = 0;
        } observer;
        quillet::MainModule module({.yield = {}, .stopped = {}});
        // The tree is counted first, since the run takes the root together with this total.
        const auto total = module.ScanTree(root);
        quillet::RenameRun run({.entries = quillet::CountedTree{root, total},
                                .recurse = false,
                                .jobs = 1,
                                .apply = true,
                                .templateText =
                                    [] {
                                        // The sign and its digit stand in separate literals
                                        // because a hex escape takes all the hex digits that
                                        // follow: "\xA71" would be read as one number too large
                                        // for a char. The string is the template "§1 - §2" in
                                        // UTF-8.
                                        return std::string("\xC2\xA7"
                                                           "1 - \xC2\xA7"
                                                           "2");
                                    },
                                .codePage = {},
                                .journals = journals},
                               observer);
        (void)run.Run();
        ::_exit(0);
    }
    int status = 0;
    // Waits for the child's end, so that the tree and the journal no longer change while they are
    // read below.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(TreeSnapshot(fixture.path(u"tree"_qs)) != before);
    // The child died while being told of its 50th rename, and the journal has that one too. A
    // rename thus has to be on record before the observer hears of it.
    QCOMPARE(journals.List().at(0).RenamedCount(), std::size_t{50});

    // Read again before the undo, because the expected line counts the 50 files as still undoable.
    const auto journal = journals.List().at(0);
    const Result undo = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QCOMPARE(undo.out, Undoing(journal) + "50 files restored, 0 left alone\n");
    QCOMPARE(TreeSnapshot(fixture.path(u"tree"_qs)), before);
    // The marks of the undo follow the room the killed run had reserved, and are read.
    QCOMPARE(journals.List().at(0).UndoableCount(), std::size_t{0});
}

// Both spellings list what the undo would restore, and what it would leave, and change nothing.
void tst_QuilletUndo::dryRunOfAnUndoChangesNothing() {
    Mp3Fixture fixture;
    fixture.write(u"m/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.write(u"m/b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "B"}));
    fixture.write(u"m/c.mp3"_qs, Mp3Fixture::Tagged({.title = "Three", .artist = "C"}));
    QCOMPARE(QuilletInProcess(fixture.root(), {u"m"_qs}).status, 0);
    // Takes the old name of "C - Three.mp3", so the undo has two files it can restore and one it
    // must leave.
    fixture.write(u"m/c.mp3"_qs, "a new file");
    const auto journal = *Journals().Last();
    // Taken after the run and after the new file, as this is the state both dry runs must leave
    // behind.
    const auto after = TreeSnapshot(fixture.path(u"m"_qs));
    const QByteArray m = fixture.path(u"m/"_qs).toUtf8();

    // Both rounds work on the same tree and journal, so the second would also fail if the first
    // had changed something.
    for (const QStringList& args :
         {QStringList{u"--undo"_qs, u"--dry-run"_qs}, QStringList{u"-n"_qs, u"--undo"_qs}}) {
        const Result dry = Quillet(fixture.root(), args);
        // The dry run already fails with 1, the status the real undo has for a file left alone.
        QCOMPARE(dry.status, 1);
        // The renames are listed from the last back to the first. C would come first, but it is
        // the one refused and goes to the error text.
        QCOMPARE(dry.out, Undoing(journal, "Would undo") + m + "B - Two.mp3 -> " + m + "b.mp3\n" +
                              m + "A - One.mp3 -> " + m + "a.mp3\n" +
                              "2 files would be restored, 1 left alone\n");
        QCOMPARE(dry.err, m + "C - Three.mp3: another file bears the old name c.mp3\n");
        QCOMPARE(TreeSnapshot(fixture.path(u"m"_qs)), after);
        // Still all 3, C among them: a dry run writes no marks into the journal, not even for a
        // file it would leave alone.
        QCOMPARE(Journals().Last()->UndoableCount(), std::size_t{3});
    }

    // The real undo then does what the dry run said.
    const Result undo = QuilletInProcess(fixture.root(), {u"--undo"_qs});
    QVERIFY(undo.out.endsWith("2 files restored, 1 left alone\n"));
    QCOMPARE(fixture.entries(u"m"_qs),
             (QStringList{u"C - Three.mp3"_qs, u"a.mp3"_qs, u"b.mp3"_qs, u"c.mp3"_qs}));
}

// The last run lies in another tree than the current directory: asked on a terminal, refused
// without one.
void tst_QuilletUndo::undoOfARunInAnotherTreeAsks() {
    Mp3Fixture fixture;
    fixture.write(u"music/m/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.makeDir(u"elsewhere"_qs);
    // Started in music with the argument m, so the journal gives music/m as the directory of the
    // run. Whether an undo asks depends on where that lies relative to the current directory.
    QCOMPARE(QuilletInProcess(fixture.path(u"music"_qs), {u"m"_qs}).status, 0);
    const QString renamed = u"music/m/A - One.mp3"_qs;

    const Result refused = Quillet(fixture.path(u"elsewhere"_qs), {u"--undo"_qs});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(refused.err, "quillet: the last rename run was in " +
                              fixture.path(u"music/m"_qs).toUtf8() +
                              ", another tree; name it with --undo JOURNAL (--journals lists "
                              "them)\n");
    // A refused undo must not have touched the file; the later calls also need it under its new
    // name.
    QVERIFY(QFile::exists(fixture.path(renamed)));

    // From the tree above the run, or with the run named, no question.
    const Result dry = Quillet(fixture.root(), {u"--undo"_qs, u"-n"_qs});
    QCOMPARE(dry.status, 0);

    const QString previous = QDir::currentPath();
    // UndoJournal is called directly here and compares the run with the current directory of the
    // process, so the test itself has to move there.
    QVERIFY(QDir::setCurrent(fixture.path(u"elsewhere"_qs)));
    std::vector<std::string> questions;
    std::ostringstream out;
    std::ostringstream err;
    // Stands in for the terminal: it keeps the text of the question and answers no.
    const auto no = [&](const std::string& question) -> std::optional<bool> {
        questions.push_back(question);
        return false;
    };
    const int declined = quillet::UndoJournal(std::nullopt, Journals(), out, err, false, no);
    const auto yes = [](const std::string&) -> std::optional<bool> { return true; };
    // The same run is undone by the second call, so saying no must not have marked it as finished.
    const int agreed = quillet::UndoJournal(std::nullopt, Journals(), out, err, false, yes);
    // Comes before the comparisons, because a failing QCOMPARE returns at once and would leave
    // later tests in a directory that is removed with the fixture.
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(declined, 1);
    QCOMPARE(questions.size(), 1U);
    QCOMPARE(questions[0], "The last rename run was in " +
                               fixture.path(u"music/m"_qs).toStdString() + ", not in " +
                               fixture.path(u"elsewhere"_qs).toStdString() + ". Undo it?");
    QCOMPARE(agreed, 0);
    QVERIFY(!QFile::exists(fixture.path(renamed)));
    QVERIFY(QFile::exists(fixture.path(u"music/m/a.mp3"_qs)));
}

void tst_QuilletUndo::runsWithoutRenamesKeepNoJournal() {
    Mp3Fixture fixture;
    fixture.write(u"m/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    fixture.write(u"m/b.mp3"_qs, Mp3Fixture::Untagged());
    QCOMPARE(QuilletInProcess(fixture.root(), {u"--dry-run"_qs, u"m"_qs}).status, 0);
    QCOMPARE(QuilletInProcess(fixture.root(), {u"m/b.mp3"_qs}).status, 0);
    // Last of the three, as it really renames a.mp3. Had it come first, the dry run would have
    // found nothing to rename and proved nothing.
    QCOMPARE(QuilletInProcess(fixture.root(), {u"--no-journal"_qs, u"m"_qs}).status, 0);
    QCOMPARE(fixture.entries(u"m"_qs), (QStringList{u"A - One.mp3"_qs, u"b.mp3"_qs}));
    // Neither a planned rename, nor a file left alone, nor a run with --no-journal leaves an
    // entry, so a later --undo has nothing to stumble over.
    QVERIFY(Journals().List().empty());
    QCOMPARE(QuilletInProcess(fixture.root(), {u"--journals"_qs}).out,
             "No rename runs in " + QByteArray::fromStdString(Journals().Path()) + '\n');
}

void tst_QuilletUndo::journalListShowsControlsAsQuestionMarks() {
    Mp3Fixture fixture;
    fixture.write(u"a\nb/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "A"}));
    QCOMPARE(QuilletInProcess(fixture.root(), {u"a\nb"_qs}).status, 0);
    const Result list = QuilletInProcess(fixture.root(), {u"--journals"_qs});
    QVERIFY2(list.out.endsWith("  1 file  " + fixture.root().toUtf8() + "/a?b\n"),
             list.out.constData());
    // A raw line feed from the directory name would make two lines of this one run. The question
    // mark is only for display; the directory keeps its name.
    QCOMPARE(list.out.count('\n'), 1);
}

void tst_QuilletUndo::codePages_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("artist");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("name");

    const QByteArray kino1251("\xCA\xE8\xED\xEE");
    const QByteArray blood1251("\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8");
    QTest::newRow("windows-1251") << QStringList{u"--codepage"_qs, u"windows-1251"_qs} << kino1251
                                  << blood1251 << u"Кино - Группа крови.mp3"_qs;
    // The same bytes as in the row before, without the option. They come out as Êèíî instead of
    // Кино, since without a setting tags are read as Windows-1252.
    QTest::newRow("windows-1251, by default")
        << QStringList{} << kino1251 << blood1251 << u"Êèíî - Ãðóïïà êðîâè.mp3"_qs;
    QTest::newRow("koi8-r") << QStringList{u"--codepage=KOI8-R"_qs}
                            << QByteArray("\xEB\xC9\xCE\xCF") << QByteArray("\xF7\xD3\xC5")
                            << u"Кино - Все.mp3"_qs;
    QTest::newRow("utf-8") << QStringList{u"-c"_qs, u"utf-8"_qs}
                           << QByteArray("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE")
                           << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
                           << u"Кино - räksmörgås.mp3"_qs;
    // The default does not guess: the two UTF-8 bytes of ä become the two characters Ã¤, even
    // though the field is valid UTF-8.
    QTest::newRow("utf-8, by default")
        << QStringList{} << QByteArray("A") << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
        << u"A - rÃ¤ksmÃ¶rgÃ¥s.mp3"_qs;
    // These bytes are not valid UTF-8, as \xF6 is followed by a plain r. They are then read as
    // single bytes, so the name becomes Björk and not a row of replacement characters.
    QTest::newRow("latin-1 under utf-8")
        << QStringList{u"-c"_qs, u"utf-8"_qs} << QByteArray("Bj\xF6rk") << QByteArray("J\xF3ga")
        << u"Björk - Jóga.mp3"_qs;
    // A mixed collection: UTF-8 and Cyrillic tags side by side, each field read as it was written.
    QTest::newRow("utf-8 under utf-8-else-windows-1251")
        << QStringList{u"-c"_qs, u"utf-8-else-windows-1251"_qs} << QByteArray("Sigur R\xC3\xB3s")
        << kino1251 << u"Sigur Rós - Кино.mp3"_qs;
    // The second byte of ソ is 0x5C, the backslash in ASCII. The check for separators therefore has
    // to look at the decoded text; on the raw bytes it would refuse this name.
    QTest::newRow("shift-jis") << QStringList{u"-c"_qs, u"shift-jis"_qs}
                               << QByteArray("\x83\x5C\x83\x6A\x81\x5B")
                               << QByteArray("\x93\xFA\x96\x7B") << u"ソニー - 日本.mp3"_qs;
    QTest::newRow("greek") << QStringList{u"-c"_qs, u"windows-1253"_qs}
                           << QByteArray("\xA2\xEB\xF6\xE1") << QByteArray("\xE2")
                           << u"Άλφα - β.mp3"_qs;
    // The d of Łódź is written \x64 because a hex escape would swallow a plain d as one more
    // digit.
    QTest::newRow("polish") << QStringList{u"-c"_qs, u"windows-1250"_qs} << QByteArray("Ja\x9F\xF1")
                            << QByteArray("\xA3\xF3\x64\x9F") << u"Jaźń - Łódź.mp3"_qs;
}

void tst_QuilletUndo::codePages() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, artist);
    QFETCH(QByteArray, title);
    QFETCH(QString, name);
    Mp3Fixture fixture;
    fixture.write(u"m/a.mp3"_qs, Mp3Fixture::Tagged({.title = title, .artist = artist}));
    // The options come first and the directory last; the row "by default" simply has none. The
    // name is compared twice, as printed and as it is on disk.
    const Result run = QuilletInProcess(fixture.root(), options + QStringList{u"m"_qs});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, "m/a.mp3 -> m/" + name.toUtf8() + "\n1 of 1 files renamed, 0 left alone\n");
    QCOMPARE(fixture.entries(u"m"_qs), QStringList{name});
}

void tst_QuilletUndo::codePageNames() {
    const Result help = Quillet(QDir::currentPath(), {u"--codepage"_qs, u"help"_qs});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.out, QByteArray::fromStdString(common::CodePage::NameList()));
    // Names are padded to a column of 25: windows-1250 has 12 characters and 13 blanks, and
    // utf-8-else-windows-1251 has 23 and 2.
    QVERIFY(help.out.startsWith("windows-1250             Windows-1250 (Central European); also "));
    QVERIFY(help.out.contains("\nutf-8-else-windows-1251  UTF-8, else Windows-1251 (Cyrillic)\n"));

    // The usual spellings, in any case.
    QCOMPARE(QuilletInProcess(QDir::currentPath(), {u"-c"_qs, u"SJIS"_qs, u"--help"_qs}).status, 0);
    // A wrong name lists the right ones, without the usage around them.
    const Result unknown = QuilletInProcess(QDir::currentPath(), {u"-c"_qs, u"ebcdic"_qs, u"."_qs});
    // A wrong command line gives 2, as opposed to the 1 of a command that ran and failed.
    // Comparing the whole text shows that nothing follows the list.
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.err, "quillet: unknown code page ebcdic; the names are:\n" + help.out);
    const Result missing = QuilletInProcess(QDir::currentPath(), {u"--codepage"_qs});
    QCOMPARE(missing.status, 2);
    QVERIFY(missing.err.startsWith("quillet: --codepage needs a code page\n"));
}

void tst_QuilletUndo::savedCodePageIsTheDefault() {
    // The window's choice, in a settings directory of the test's own.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        // The inner block ends the life of the QSettings object, whose destructor writes the file.
        // Without it the setting might not be on disk when the run looks for it.
        QSettings settings(config.filePath(u"Tarvish's Velmora98.conf"_qs), QSettings::IniFormat);
        settings.setValue(u"Settings/CodePage"_qs, u"utf-8-else-windows-1251"_qs);
    }
    Mp3Fixture fixture;
    // The title is Windows-1251 and the artist UTF-8, so only the saved mixed setting gives both
    // correctly. Under windows-1252 both come out garbled, which tells the two runs apart.
    fixture.write(u"m/a.mp3"_qs,
                  Mp3Fixture::Tagged({.title = "\xCA\xE8\xED\xEE", .artist = "Sigur R\xC3\xB3s"}));
    // A dry run, so that a.mp3 is still there under its name for the run with -c.
    const Result run = QuilletInProcess(fixture.root(), {u"-n"_qs, u"m"_qs});
    const Result help = QuilletInProcess(fixture.root(), {u"--help"_qs});
    const Result given =
        QuilletInProcess(fixture.root(), {u"-n"_qs, u"-c"_qs, u"windows-1252"_qs, u"m"_qs});
    // All three results are collected first and the variable is put back before anything is
    // compared, since a failing check would leave the function with the test's directory still
    // set.
    qputenv("XDG_CONFIG_HOME", before);

    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.startsWith("m/a.mp3 -> m/Sigur Rós - Кино.mp3\n"), run.out);
    QVERIFY(help.out.contains("(default: the suite's setting,\n"
                              "                    now utf-8-else-windows-1251); "));
    // --codepage still wins.
    QVERIFY2(given.out.startsWith("m/a.mp3 -> m/Sigur RÃ³s - Êèíî.mp3\n"), given.out);
}

QTEST_GUILESS_MAIN(tst_QuilletUndo)
#include "tst_QuilletUndo.moc"
