/*
 * Tests the undo journal, from the escaping of single fields up to whole undo runs on real files
 * with awkward names. A JournalWriter records a rename before it is made, Journal::Read parses
 * what the file holds, and UndoRun goes back from the newest entry and marks what it has dealt
 * with. Files holds the songs of one test, while the journals lie in a state directory that all
 * tests share and init empties. An open writer keeps its journal busy, so writers live in blocks
 * that end before the undo.
 */
#include "renamer/core/Journal.h"
#include "renamer/core/JournalDirectory.h"
#include "renamer/core/JournalFormat.h"
#include "renamer/core/JournalWriter.h"
#include "renamer/core/SafeRename.h"
#include "renamer/core/UndoCommand.h"
#include "renamer/core/UndoRun.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillet;

namespace {

// Names a file system allows and a line-based format could break on.
const std::string kNewline = "Line\none.mp3";
// E9 would need two continuation bytes in UTF-8, C3 would need one, and FF does not occur in UTF-8
// at all.
const std::string kInvalidUtf8 = "Caf\xE9 \xFF\xC3.mp3";
// The percent sign is the escape character itself, so it has to be escaped for a name to be read
// back unchanged.
const std::string kTabsAndPercent = "50%\tof\r\x7F.mp3";

// One directory of byte-named files, compared by name and SHA-256.
class Files {
public:
    Files() { QVERIFY(m_dir.isValid()); }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    // QTemporaryDir cannot name files whose names are no valid UTF-8.
    ~Files() {
        // Snapshot() has read all names before the first unlink, so the directory does not change
        // while it is read. The member m_dir is destroyed after this body and removes the emptied
        // folder.
        for (const auto& [name, sum] : Snapshot()) {
            ::unlink(Path(name).c_str());
        }
    }

    [[nodiscard]] std::string Dir() const { return m_dir.path().toStdString(); }
    [[nodiscard]] std::string Path(const std::string& name) const { return Dir() + '/' + name; }

    void Put(const std::string& name, const std::string& content) const {
        // The temporary stream is closed at the end of the statement, so the content is in the
        // file before the next call.
        std::ofstream(Path(name), std::ios::binary) << content;
    }

    // Every name and the checksum of its content.
    [[nodiscard]] std::map<std::string, QByteArray> Snapshot() const {
        std::map<std::string, QByteArray> snapshot;
        DIR* dir = ::opendir(Dir().c_str());
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // Leaves out "." and ".." as well as the folders that some tests make, so directories
            // need checks of their own.
            if (entry->d_type == DT_DIR) {
                continue;
            }
            std::ifstream in(Path(name), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), {});
            snapshot[name] = QCryptographicHash::hash(QByteArray::fromStdString(content),
                                                      QCryptographicHash::Sha256);
        }
        ::closedir(dir);
        return snapshot;
    }

private:
    QTemporaryDir m_dir;
};

// Journals the rename and makes it, as a run does.
void RenameRecorded(JournalWriter& writer, const Files& files, const std::string& from,
                    const std::string& to) {
    // The order is the point of the journal: a crash between the two steps leaves a line without a
    // rename, never a rename without a line.
    QVERIFY(writer.Record(files.Dir(), from, to));
    QCOMPARE(RenameNoReplace(AT_FDCWD, files.Path(from), files.Path(to)).outcome,
             RenameOutcome::Renamed);
}

// A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

class tst_Journal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void brokenFieldsAreRejected_data();
    void brokenFieldsAreRejected();
    void journalIsMadeAtTheFirstRename();
    void eachLineIsInTheFileBeforeItsRename();
    void damagedLinesAreCounted_data();
    void damagedLinesAreCounted();
    void whatIsNoJournal();
    void stateDirectory_data();
    void stateDirectory();
    void journalsAreListedOldestFirst();
    void undoRestoresEveryNameAndContent();
    void undoGoesNewestFirst();
    void undoLeavesAloneWhatChangedSince();
    void undoCompletesAnInterruptedLink();
    void undoOfAKilledRunSkipsTheRenameNeverMade();
    void undoWaitsWhileARunWrites();
    void undoWaitsBrieflyForALockJustReleased();
    void renamesAKilledRunNeverMadeAreNoFailure();
    void untrustedEntriesAreRefused_data();
    void untrustedEntriesAreRefused();
    void untrustedJournalsAreRefused_data();
    void untrustedJournalsAreRefused();
    void marksThatCannotBeWrittenAreReported();
    void readOnlyJournalIsMarkedAllTheSame();
    void journalFitsInALittleRoom();

private:
    // One directory serves the whole test object, so journals would carry over from test to test
    // without init().
    QTemporaryDir m_state;
    [[nodiscard]] JournalDirectory State() const {
        return JournalDirectory(m_state.path().toStdString() + "/quillet");
    }
    // A journal written by hand: the header, then `lines`.
    [[nodiscard]] std::string HandJournal(const std::string& lines) const {
        if (!State().Create()) {
            return {};
        }
        // The name is the same in every row, so whatever stands there is unlinked first: ofstream
        // would write through a symbolic link left by an earlier row.
        const std::string path = State().Path() + "/20260101-000000.000000.journal";
        ::unlink(path.c_str());
        std::ofstream(path, std::ios::binary) << JournalFormat::HeaderLine(5, "/music") << lines;
        return path;
    }
};

// Qt Test calls this before each test function and again before each data row, so every row starts
// without listed journals.
void tst_Journal::init() {
    QVERIFY(m_state.isValid());
    // Nothing here may reach the user's own state directory.
    qputenv("XDG_STATE_HOME", m_state.path().toLocal8Bit());
    for (const auto& journal : State().List()) {
        ::unlink(journal.Path().c_str());
    }
}

void tst_Journal::escapeRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("plain") << QByteArray("Artist - Title.mp3") << QByteArray("Artist - Title.mp3");
    QTest::newRow("utf-8 stays") << QByteArray("Кино.mp3") << QByteArray("Кино.mp3");
    QTest::newRow("newline") << QByteArray::fromStdString(kNewline) << QByteArray("Line%0Aone.mp3");
    // Each of these bytes becomes a percent sign and two capital hex digits: tab is %09, carriage
    // return %0D, DEL %7F and the percent sign itself %25.
    QTest::newRow("tab, cr, del, percent")
        << QByteArray::fromStdString(kTabsAndPercent) << QByteArray("50%25%09of%0D%7F.mp3");
    // Such bytes pass through unchanged, so a journal has to be handled as bytes: decoding it as
    // UTF-8 would replace them and lose the name.
    QTest::newRow("invalid utf-8 stays")
        << QByteArray::fromStdString(kInvalidUtf8) << QByteArray::fromStdString(kInvalidUtf8);
    // All 256 byte values in one string, NUL included. The empty second column makes
    // escapeRoundTrip skip the fixed text and check just the round trip.
    QByteArray every;
    for (int b = 0; b < 256; ++b) {
        every.append(static_cast<char>(b));
    }
    QTest::newRow("every byte") << every << QByteArray();
}

void tst_Journal::escapeRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, escaped);
    const std::string text = JournalFormat::Escape(bytes.toStdString());
    if (!escaped.isEmpty()) {
        QCOMPARE(QByteArray::fromStdString(text), escaped);
    }
    // The line format rests on this: tabs separate the fields and a newline ends the line, so an
    // escaped name may hold neither.
    QVERIFY(text.find_first_of("\t\n\r") == std::string::npos);
    QCOMPARE(JournalFormat::Unescape(text), std::optional(bytes.toStdString()));
}

// An escape is cut short after the percent sign or after one digit, or has a digit that is not
// hexadecimal. The last row has a raw carriage return, which Escape would have written as %0D.
void tst_Journal::brokenFieldsAreRejected_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("percent at the end") << QByteArray("a%");
    QTest::newRow("one digit") << QByteArray("a%4");
    QTest::newRow("no hex digit") << QByteArray("%G1");
    QTest::newRow("raw control") << QByteArray("a\rb");
}

void tst_Journal::brokenFieldsAreRejected() {
    QFETCH(QByteArray, text);
    // The result is an empty optional rather than a best guess, so an undo cannot act on a name
    // that was half read.
    QVERIFY(!JournalFormat::Unescape(text.toStdString()));
}

void tst_Journal::journalIsMadeAtTheFirstRename() {
    Files files;
    files.Put(kNewline, "one");
    files.Put(kInvalidUtf8, "two");
    const auto began = std::chrono::system_clock::time_point(std::chrono::seconds(1'798'000'000));
    std::string path;
    {
        // The clock is handed in, which makes the name of the journal predictable.
        JournalWriter writer(State(), files.Dir(), [&] { return began; });
        // A writer that has recorded nothing has no path and no journal, so a run without renames
        // leaves no trace in the list.
        QVERIFY(writer.Path().empty());
        QVERIFY(State().List().empty());
        RenameRecorded(writer, files, kNewline, "A - B.mp3");
        RenameRecorded(writer, files, kInvalidUtf8, kTabsAndPercent);
        std::size_t entry = 0;
        // Record gives out the number of the entry, and Refused needs it to mark the right line.
        // The writer still counts three lines, while RenamedCount() below leaves the refused one
        // out and gives two.
        QVERIFY(writer.Record(files.Dir(), "gone.mp3", "x.mp3", &entry));
        writer.Refused(entry);
        path = writer.Path();
        QCOMPARE(writer.Count(), std::size_t{3});
    }
    // The name is the start time in UTC: 1,798,000,000 seconds are 20,810 whole days and 16,000
    // seconds, and 16,000 seconds after midnight is 04:26:40.
    QCOMPARE(path, State().Path() + "/20261223-042640.000000.journal");
    struct stat st {};
    QCOMPARE(::stat(State().Path().c_str(), &st), 0);
    // The folder and the journal are for their owner alone, as they list the user's file names.
    // UndoRun in turn refuses a folder that others may write to.
    QCOMPARE(st.st_mode & 0777, 0700u);
    QCOMPARE(::stat(path.c_str(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);

    const auto journal = Journal::Read(path);
    QVERIFY(journal);
    QCOMPARE(journal->Time(), std::int64_t{1'798'000'000});
    QCOMPARE(journal->RunDirectory(), files.Dir());
    QCOMPARE(journal->Entries().size(), std::size_t{3});
    QCOMPARE(journal->Entries()[0].oldName, kNewline);
    QCOMPARE(journal->Entries()[1].oldName, kInvalidUtf8);
    QCOMPARE(journal->Entries()[1].newName, kTabsAndPercent);
    QCOMPARE(journal->Entries()[1].directory, files.Dir());
    QVERIFY(journal->Entries()[2].refused);
    QCOMPARE(journal->RenamedCount(), std::size_t{2});
    QVERIFY(journal->DamagedLines().empty());
    // A run that ends keeps none of the room it reserved ahead.
    const std::string text = FileText(path);
    // Reserved room would read back as NUL bytes. Ending in a newline and holding no NUL, the file
    // must have been cut to size when the writer was destroyed.
    QVERIFY(text.ends_with("\n"));
    QCOMPARE(text.find('\0'), std::string::npos);
}

void tst_Journal::eachLineIsInTheFileBeforeItsRename() {
    Files files;
    files.Put("a.mp3", "a");
    JournalWriter writer(State(), files.Dir());
    QVERIFY(writer.Record("relative/dir", "a.mp3", "b.mp3"));
    // The writer is still open: what a killed run leaves is what the file holds now.
    const auto journal = Journal::Read(writer.Path());
    QVERIFY(journal);
    QCOMPARE(journal->Entries().size(), std::size_t{1});
    // The relative folder is written as an absolute one, or an undo started from another directory
    // would look in the wrong place.
    QVERIFY(journal->Entries()[0].directory.starts_with('/'));
    QVERIFY(journal->Entries()[0].directory.ends_with("/relative/dir"));
}

void tst_Journal::damagedLinesAreCounted_data() {
    QTest::addColumn<QByteArray>("lines"); // after the header
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("undoable");
    QTest::addColumn<QStringList>("damaged"); // "number: reason"

    const QByteArray a = QByteArray::fromStdString(JournalFormat::RenameLine("/m", "a", "b"));
    const QByteArray c = QByteArray::fromStdString(JournalFormat::RenameLine("/m", "c", "d"));
    // Marks count the renames from zero: U with 1 marks the second one as undone, which leaves one
    // of two to undo.
    QTest::newRow("CRLF line ends")
        << QByteArray(a).replace('\n', "\r\n") + c.chopped(1) + "\r\nU\t1\r\n"
        << 2 << 1 << QStringList();
    // The room a killed run reserved, then the marks of an undo.
    QTest::newRow("NULs between lines") << a + QByteArray(300, '\0') + "U\t0\n"
                                        << 1 << 0 << QStringList();
    // A rename line that cannot be read still counts as an entry, so there are three entries and
    // two that can be undone.
    QTest::newRow("NULs inside a line")
        << a + QByteArray("R\t/m\tx\t") + QByteArray(8, '\0') + "y\n" + c << 3 << 2
        << QStringList{u"3: it holds NUL bytes"_qs};
    // Marks count on the numbers of every rename line, readable or not.
    QTest::newRow("a broken rename keeps its number")
        << a + "R\t/m\tonly two\n" + c + "U\t2\n"
        << 3 << 1 << QStringList{u"3: a rename needs a folder, an old and a new name"_qs};
    // Without its newline a line may lack part of its last name, so it is an entry that cannot be
    // undone.
    QTest::newRow("cut last line")
        << a + "R\t/m\tcut off" << 2 << 1 << QStringList{u"3: it is cut off"_qs};
    QTest::newRow("broken escape") << a + "R\t/m\t%G1\tb\n"
                                   << 2 << 1
                                   << QStringList{u"3: it holds a byte the journal writes "
                                                  "escaped, or a broken escape"_qs};
    // The journal holds one rename, number 0, so neither 7 nor -1 names an entry. Both marks are
    // reported, and the rename can still be undone.
    QTest::newRow("mark of no rename")
        << a + "U\t7\nF\t-1\n"
        << 1 << 1
        << QStringList{u"3: it marks a rename the journal does not hold"_qs,
                       u"4: it marks a rename the journal does not hold"_qs};
    QTest::newRow("unknown line") << a + "X\t0\n"
                                  << 1 << 1
                                  << QStringList{u"3: it is no line of an undo journal"_qs};
}

void tst_Journal::damagedLinesAreCounted() {
    QFETCH(QByteArray, lines);
    QFETCH(int, entries);
    QFETCH(int, undoable);
    QFETCH(QStringList, damaged);
    QVERIFY(State().Create());
    const std::string path = State().Path() + "/20260101-000000.000000.journal";
    std::ofstream(path, std::ios::binary)
        << JournalFormat::HeaderLine(5, "/music") << lines.toStdString();
    const auto journal = Journal::Read(path);
    // Damage after the header does not spoil the journal: it is still read, and the sound lines
    // stay usable.
    QVERIFY(journal);
    QCOMPARE(journal->Entries().size(), std::size_t(entries));
    QCOMPARE(journal->UndoableCount(), std::size_t(undoable));
    QStringList found;
    for (const auto& line : journal->DamagedLines()) {
        found.append(QString::number(line.number) + u": "_qs + QString::fromStdString(line.reason));
    }
    QCOMPARE(found, damaged);
}

void tst_Journal::whatIsNoJournal() {
    QVERIFY(State().Create());
    std::ofstream(State().Path() + "/20260101-000001.000000.journal") << "no journal\n";
    // Starting from -1 shows that Read sets the 0 itself. Zero means that the file was read but is
    // no journal; an errno value such as ENOENT means that it could not be read.
    int error = -1;
    QVERIFY(!Journal::Read(State().Path() + "/20260101-000001.000000.journal", &error));
    QCOMPARE(error, 0);
    QVERIFY(!Journal::Read(State().Path() + "/missing.journal", &error));
    QCOMPARE(error, ENOENT);
}

void tst_Journal::stateDirectory_data() {
    QTest::addColumn<QByteArray>("xdgStateHome");
    QTest::addColumn<QByteArray>("expected"); // "HOME" stands for the home directory
    QTest::newRow("XDG_STATE_HOME") << QByteArray("/state") << QByteArray("/state/quillet");
    // The XDG rules demand an absolute path, so a relative one is treated as if it were unset.
    QTest::newRow("relative is ignored")
        << QByteArray("state") << QByteArray("HOME/.local/state/quillet");
    QTest::newRow("unset") << QByteArray() << QByteArray("HOME/.local/state/quillet");
}

void tst_Journal::stateDirectory() {
    QFETCH(QByteArray, xdgStateHome);
    QFETCH(QByteArray, expected);
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    if (xdgStateHome.isEmpty()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", xdgStateHome);
    }
    // The variables are read during this call. They are put back before the checks, because a
    // failing check returns at once and would leave the changed environment to the next row.
    const auto directory = JournalDirectory::Default();
    qputenv("HOME", savedHome);
    qputenv("XDG_STATE_HOME", m_state.path().toLocal8Bit());
    QVERIFY(directory);
    expected.replace("HOME", "/home/someone");
    QCOMPARE(QByteArray::fromStdString(directory->Path()), expected);
}

void tst_Journal::journalsAreListedOldestFirst() {
    Files files;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        files.Put(name, name);
    }
    // Makes a clock that stands still at the given second, so the order of the journals does not
    // hang on the speed of the test.
    const auto at = [](int seconds) {
        return [seconds] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
        };
    };
    {
        // The later run is written first, so a list in order of creation would fail the checks
        // below.
        JournalWriter later(State(), "/later", at(2000));
        RenameRecorded(later, files, "a.mp3", "A.mp3");
    }
    {
        JournalWriter earlier(State(), "/earlier", at(1000));
        RenameRecorded(earlier, files, "b.mp3", "B.mp3");
        RenameRecorded(earlier, files, "c.mp3", "C.mp3");
    }
    {
        // A run that renamed nothing leaves no journal.
        JournalWriter idle(State(), "/idle", at(3000));
    }
    std::ofstream(State().Path() + "/notes.txt") << "not a journal\n";

    const auto journals = State().List();
    // Neither the idle run nor notes.txt appears in the list.
    QCOMPARE(journals.size(), std::size_t{2});
    QCOMPARE(journals[0].RunDirectory(), std::string("/earlier"));
    QCOMPARE(journals[0].RenamedCount(), std::size_t{2});
    QCOMPARE(journals[1].RunDirectory(), std::string("/later"));
    QCOMPARE(State().Last()->RunDirectory(), std::string("/later"));

    // Once undone, the run before it is the last one left to undo.
    QCOMPARE(UndoRun(journals[1].Path()).restored, std::size_t{1});
    QCOMPARE(State().Last()->RunDirectory(), std::string("/earlier"));
    QCOMPARE(UndoRun(journals[0].Path()).restored, std::size_t{2});
    // Last() passes over journals with nothing left to undo, so it is empty although both files
    // still exist.
    QVERIFY(!State().Last());
}

void tst_Journal::undoRestoresEveryNameAndContent() {
    Files files;
    files.Put(kNewline, "first");
    files.Put(kInvalidUtf8, "second");
    files.Put(kTabsAndPercent, "third");
    files.Put("untouched.mp3", "fourth");
    const auto before = files.Snapshot();
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, kNewline, "2" + kInvalidUtf8);
        RenameRecorded(writer, files, kInvalidUtf8, "\n.mp3");
        // This name and the one before test the escaping against each other: a newline is written
        // as %0A, while a literal %0A becomes %250A. If the percent sign stayed as it is, both
        // lines would hold the same name.
        RenameRecorded(writer, files, kTabsAndPercent, "%0A.mp3");
        path = writer.Path();
    }
    // Makes sure that the renames changed something, or the equal snapshots after the undo would
    // prove nothing.
    QVERIFY(files.Snapshot() != before);

    const UndoResult result = UndoRun(path);
    QVERIFY(result.opened);
    QCOMPARE(result.restored, std::size_t{3});
    QVERIFY(result.leftAlone.empty());
    QCOMPARE(files.Snapshot(), before);

    // Undone once: a second undo finds nothing left to do.
    QCOMPARE(Journal::Read(path)->UndoableCount(), std::size_t{0});
    const UndoResult again = UndoRun(path);
    QCOMPARE(again.restored, std::size_t{0});
    QVERIFY(again.leftAlone.empty());
    QCOMPARE(files.Snapshot(), before);
}

void tst_Journal::undoGoesNewestFirst() {
    Files files;
    files.Put("x.mp3", "x");
    files.Put("z.mp3", "z");
    const auto before = files.Snapshot();
    std::string path;
    {
        // z takes the name x left free.
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, "x.mp3", "y.mp3");
        RenameRecorded(writer, files, "z.mp3", "x.mp3");
        path = writer.Path();
    }
    // By now y.mp3 holds the content "x" and x.mp3 holds "z". Going from the oldest, y.mp3 could
    // not return to x.mp3, which is still taken; going from the newest, z.mp3 gets its name back
    // first and frees x.mp3.
    QCOMPARE(UndoRun(path).restored, std::size_t{2});
    QCOMPARE(files.Snapshot(), before);
}

void tst_Journal::undoLeavesAloneWhatChangedSince() {
    Files files;
    for (const char* name : {"gone.mp3", "taken.mp3", "fine.mp3", "refused.mp3", "other.mp3"}) {
        files.Put(name, name);
    }
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, "gone.mp3", "G.mp3");
        RenameRecorded(writer, files, "taken.mp3", "T.mp3");
        RenameRecorded(writer, files, "fine.mp3", "F.mp3");
        std::size_t entry = 0;
        // The new name belongs to an existing file, so this rename is recorded and then marked as
        // refused, and never made.
        QVERIFY(writer.Record(files.Dir(), "refused.mp3", "other.mp3", &entry));
        writer.Refused(entry);
        path = writer.Path();
    }
    // Two things change behind the journal's back: one renamed file disappears, and a new file
    // takes the old name of another.
    QCOMPARE(::unlink(files.Path("G.mp3").c_str()), 0);
    files.Put("taken.mp3", "a new file");

    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{1});
    // The refused rename is not among these, as there was nothing to undo in it.
    QCOMPARE(result.leftAlone.size(), std::size_t{2});
    // The undo goes from the newest entry, so taken.mp3, renamed second, comes before gone.mp3,
    // renamed first.
    QCOMPARE(result.leftAlone[0].oldName, std::string("taken.mp3"));
    QCOMPARE(result.leftAlone[0].outcome, UndoOutcome::OldNameTaken);
    QCOMPARE(result.leftAlone[1].oldName, std::string("gone.mp3"));
    QCOMPARE(result.leftAlone[1].outcome, UndoOutcome::NewNameGone);
    // Nothing is replaced, and the refused rename's files are as they were.
    QCOMPARE(FileText(files.Path("taken.mp3")), std::string("a new file"));
    QCOMPARE(FileText(files.Path("T.mp3")), std::string("taken.mp3"));
    QCOMPARE(FileText(files.Path("fine.mp3")), std::string("fine.mp3"));
    QCOMPARE(FileText(files.Path("refused.mp3")), std::string("refused.mp3"));
    QCOMPARE(FileText(files.Path("other.mp3")), std::string("other.mp3"));
}

void tst_Journal::undoCompletesAnInterruptedLink() {
    Files files;
    files.Put("a.mp3", "song");
    files.Put("b.mp3", "other");
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        // A rename by link cut off before its unlink: one file, two names.
        QVERIFY(writer.Record(files.Dir(), "a.mp3", "A.mp3"));
        // Both names now lead to the same file, which sets this case apart from an old name taken
        // by a different file.
        QCOMPARE(::link(files.Path("a.mp3").c_str(), files.Path("A.mp3").c_str()), 0);
        path = writer.Path();
    }
    const UndoResult result = UndoRun(path);
    // One entry raises both counts: a completed link also counts as restored.
    QCOMPARE(result.restored, std::size_t{1});
    QCOMPARE(result.completed, std::size_t{1});
    const auto after = files.Snapshot();
    QCOMPARE(after.size(), std::size_t{2});
    QVERIFY(after.contains("a.mp3"));
    struct stat st {};
    QCOMPARE(::stat(files.Path("a.mp3").c_str(), &st), 0);
    // A link count of 1 shows that the second name was removed, and that a.mp3 is not merely one
    // of two names.
    QCOMPARE(st.st_nlink, nlink_t{1});
}

void tst_Journal::undoOfAKilledRunSkipsTheRenameNeverMade() {
    Files files;
    files.Put("a.mp3", "a");
    files.Put("b.mp3", "b");
    const auto before = files.Snapshot();
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, "a.mp3", "A.mp3");
        // Killed between the line and its rename.
        QVERIFY(writer.Record(files.Dir(), "b.mp3", "B.mp3"));
        path = writer.Path();
    }
    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{1});
    // b.mp3 is still there and B.mp3 is not, so the rename cannot have happened. Were both names
    // missing, as with gone.mp3 in undoLeavesAloneWhatChangedSince, the entry would be reported as
    // left alone.
    QCOMPARE(result.neverMade, std::size_t{1});
    QVERIFY(result.leftAlone.empty());
    QCOMPARE(files.Snapshot(), before);
}

void tst_Journal::undoWaitsWhileARunWrites() {
    Files files;
    files.Put("a.mp3", "a");
    JournalWriter writer(State(), files.Dir());
    RenameRecorded(writer, files, "a.mp3", "A.mp3");
    int tries = 0;
    // The callback receives the number of the try and says whether to go on waiting. Its false at
    // the third try ends the undo as busy, with no file touched.
    const UndoResult result = UndoRun(writer.Path(), true, [&](int n) {
        tries = n;
        return n < 3;
    });
    QVERIFY(result.busy);
    QCOMPARE(tries, 3);
    QCOMPARE(result.restored, std::size_t{0});
    QVERIFY(files.Snapshot().contains("A.mp3"));
}

// A run just killed may hold the lock a moment after it is gone.
void tst_Journal::undoWaitsBrieflyForALockJustReleased() {
    Files files;
    files.Put("a.mp3", "a");
    // Held by pointer so that the callback below can destroy it while the undo is waiting.
    auto writer = std::make_unique<JournalWriter>(State(), files.Dir());
    RenameRecorded(*writer, files, "a.mp3", "A.mp3");
    const std::string path = writer->Path();
    const UndoResult result = UndoRun(path, true, [&](int tries) {
        // Destroying the writer releases the journal between two tries, so a later try gets it and
        // the undo goes ahead.
        if (tries == 2) {
            writer.reset();
        }
        return true;
    });
    QVERIFY(!result.busy);
    QCOMPARE(result.restored, std::size_t{1});
    QVERIFY(files.Snapshot().contains("a.mp3"));
}

// A run on several threads writes each line before its rename: killed, it leaves lines of
// renames never made anywhere in the journal.
void tst_Journal::renamesAKilledRunNeverMadeAreNoFailure() {
    Files files;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        files.Put(name, name);
    }
    const auto before = files.Snapshot();
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, "a.mp3", "A.mp3");
        // The line without a rename stands between two that were made, so the undo must step over
        // it and go on to the older entry.
        QVERIFY(writer.Record(files.Dir(), "b.mp3", "B.mp3"));
        RenameRecorded(writer, files, "c.mp3", "C.mp3");
        path = writer.Path();
    }
    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{2});
    QCOMPARE(result.neverMade, std::size_t{1});
    QCOMPARE(result.notRenamed.at(0).oldName, std::string("b.mp3"));
    QVERIFY(result.leftAlone.empty());
    QCOMPARE(files.Snapshot(), before);
    // The rename never made is marked as dealt with too, so no later undo takes it up again.
    QCOMPARE(Journal::Read(path)->UntriedCount(), std::size_t{0});
}

void tst_Journal::untrustedEntriesAreRefused_data() {
    QTest::addColumn<QByteArray>("directory"); // "DIR" stands for the files' folder
    QTest::addColumn<QByteArray>("oldName");   // as the journal writes it
    QTest::addColumn<QByteArray>("newName");
    QTest::addColumn<QString>("refusal");
    const QString noName = u"the journal names no plain MP3 file name"_qs;
    QTest::newRow("out of its folder")
        << QByteArray("DIR") << QByteArray("../out.mp3") << QByteArray("b.mp3") << noName;
    // Taken as a path, ".." inside DIR/sub is DIR itself, so it leaves the folder without holding
    // a slash.
    QTest::newRow("dot dot") << QByteArray("DIR/sub") << QByteArray("..") << QByteArray("b.mp3")
                             << noName;
    // %00 is a valid escape for a NUL byte. System calls end a name at NUL and would use "x",
    // another name than the one in the journal.
    QTest::newRow("a NUL cuts the name")
        << QByteArray("DIR") << QByteArray("x%00.mp3") << QByteArray("b.mp3") << noName;
    QTest::newRow("not an MP3 file")
        << QByteArray("DIR") << QByteArray("secret.conf") << QByteArray("b.mp3") << noName;
    QTest::newRow("relative folder")
        << QByteArray("music") << QByteArray("a.mp3") << QByteArray("b.mp3")
        << u"the journal names no absolute folder"_qs;
    // The names pass, but d.mp3 is made as a directory in the test, so it takes a look at the file
    // itself to refuse it.
    QTest::newRow("a directory") << QByteArray("DIR") << QByteArray("a.mp3") << QByteArray("d.mp3")
                                 << u"not a regular file"_qs;
}

void tst_Journal::untrustedEntriesAreRefused() {
    QFETCH(QByteArray, directory);
    QFETCH(QByteArray, oldName);
    QFETCH(QByteArray, newName);
    QFETCH(QString, refusal);
    Files files;
    files.Put("b.mp3", "b");
    QCOMPARE(::mkdir(files.Path("d.mp3").c_str(), 0700), 0);
    QCOMPARE(::mkdir(files.Path("sub").c_str(), 0700), 0);
    const auto before = files.Snapshot();
    const std::string dir =
        directory.replace("DIR", QByteArray::fromStdString(files.Dir())).toStdString();
    const std::string path = HandJournal("R\t" + dir + '\t' + oldName.toStdString() + '\t' +
                                         newName.toStdString() + '\n');

    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{0});
    QCOMPARE(result.leftAlone.size(), std::size_t{1});
    // Refused covers entries that the undo will not act on at all, unlike OldNameTaken or
    // NewNameGone, which depend on the state of the files.
    QCOMPARE(result.leftAlone[0].outcome, UndoOutcome::Refused);
    QCOMPARE(QString::fromStdString(result.leftAlone[0].refusal), refusal);
    QCOMPARE(files.Snapshot(), before);
    struct stat st {};
    // Snapshot() leaves directories out, so d.mp3 has to be checked by itself.
    QVERIFY(::stat(files.Path("d.mp3").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    ::rmdir(files.Path("d.mp3").c_str());
    ::rmdir(files.Path("sub").c_str());
}

void tst_Journal::untrustedJournalsAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("journal is a link") << u"file link"_qs << u"the journal is a symbolic link"_qs;
    QTest::newRow("folder is a link")
        << u"folder link"_qs << u"the journal's folder is a symbolic link"_qs;
    QTest::newRow("folder open to others")
        << u"folder mode"_qs << u"other users may write to the journal's folder"_qs;
    QTest::newRow("another user's journal")
        << u"owner"_qs << u"the journal belongs to another user"_qs;
}

void tst_Journal::untrustedJournalsAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    // Only this row changes the owner of a file; the others run for any user.
    if (kind == u"owner"_qs && ::geteuid() != 0) {
        QSKIP("giving a file to another user needs root");
    }
    Files files;
    files.Put("A.mp3", "a");
    // What another user would plant: a rename that moves a file back to where it says.
    const std::string lines = JournalFormat::RenameLine(files.Dir(), "a.mp3", "A.mp3");
    std::string path = HandJournal(lines);
    const std::string planted = files.Path("planted.journal");
    // This journal is sound in itself, so the link that leads to it is the reason for the refusal.
    std::ofstream(planted, std::ios::binary) << JournalFormat::HeaderLine(5, "/music") << lines;
    const std::string folderLink = m_state.path().toStdString() + "/link";
    if (kind == u"file link"_qs) {
        QCOMPARE(::unlink(path.c_str()), 0);
        QCOMPARE(::symlink(planted.c_str(), path.c_str()), 0);
    } else if (kind == u"folder link"_qs) {
        QCOMPARE(::symlink(files.Dir().c_str(), folderLink.c_str()), 0);
        // The link leads to the folder of the songs, where planted.journal is a regular file: the
        // folder part of the path alone is at fault.
        path = folderLink + "/planted.journal";
    } else if (kind == u"folder mode"_qs) {
        QCOMPARE(::chmod(State().Path().c_str(), 0777), 0);
    } else if (::chown(path.c_str(), 65534, 65534) != 0) {
        QSKIP("this system has no other user to give the file to");
    }

    const UndoResult result = UndoRun(path);
    // Asked while the link still exists. The clean-up follows before any check, since a failing
    // check returns at once and would leave the link or the open mode to the next row.
    const std::string folderDistrust = JournalDirectory(folderLink).Distrust();
    ::chmod(State().Path().c_str(), 0700);
    ::unlink(folderLink.c_str());
    QVERIFY(!result.opened);
    QCOMPARE(QString::fromStdString(result.refusal), refusal);
    // The entry could have been undone, as A.mp3 exists and a.mp3 is free, so finding A.mp3 shows
    // that the journal was not acted on.
    QVERIFY(files.Snapshot().contains("A.mp3"));
    if (kind == u"folder link"_qs) {
        QCOMPARE(folderDistrust, std::string("the journal folder is a symbolic link"));
    }
}

// A journal that takes no more marks (here: the file may grow no further) is reported, and
// the files are restored all the same.
void tst_Journal::marksThatCannotBeWrittenAreReported() {
    Files files;
    files.Put("a.mp3", "a");
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, "a.mp3", "A.mp3");
        path = writer.Path();
    }
    struct stat st {};
    QCOMPARE(::stat(path.c_str(), &st), 0);
    int pipeFds[2];
    // The pipe brings the child's messages back, since its memory is not shared with the test.
    QCOMPARE(::pipe(pipeFds), 0);
    // The limit is set in a child because it holds for the whole process, and a lowered hard limit
    // cannot be raised again without privileges.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is the present size of the journal, so the first byte added fails. With
        // SIGXFSZ ignored, the write reports EFBIG instead of ending the child.
        const rlimit limit{.rlim_cur = static_cast<rlim_t>(st.st_size),
                           .rlim_max = static_cast<rlim_t>(st.st_size)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::ostringstream out;
        std::ostringstream err;
        // The child ends through _exit, so no destructors run in it: its copies of the
        // QTemporaryDir objects would otherwise delete folders that the parent still uses.
        const int status = UndoJournal(path, std::nullopt, out, err);
        const std::string text = err.str();
        (void)!::write(pipeFds[1], text.data(), text.size());
        ::_exit(status);
    }
    ::close(pipeFds[1]);
    std::string told;
    char buffer[512];
    // The loop ends when no write end is open any more, which is why the parent closed its own
    // copy first. Reading before waitpid also keeps a full pipe from blocking the child for good.
    for (ssize_t n = 0; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // The file was restored, yet the status is 1, because the journal no longer tells the truth
    // about it.
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(told, "quillet: " + path + ": the journal could not be updated: File too large\n");
    QVERIFY(files.Snapshot().contains("a.mp3"));
    // Without its mark the entry still counts as untried, although a.mp3 is back.
    QCOMPARE(Journal::Read(path)->UntriedCount(), std::size_t{1});
}

void tst_Journal::readOnlyJournalIsMarkedAllTheSame() {
    Files files;
    files.Put("a.mp3", "a");
    std::string path;
    {
        JournalWriter writer(State(), files.Dir());
        RenameRecorded(writer, files, "a.mp3", "A.mp3");
        path = writer.Path();
    }
    QCOMPARE(::chmod(path.c_str(), 0400), 0);
    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{1});
    // Zero means that the mark was written in spite of the mode, which the count of untried
    // entries confirms.
    QCOMPARE(result.journalError, 0);
    QCOMPARE(Journal::Read(path)->UntriedCount(), std::size_t{0});
    struct stat st {};
    QCOMPARE(::stat(path.c_str(), &st), 0);
    // Marking leaves the permissions as they were: the journal is read-only afterwards too.
    QCOMPARE(st.st_mode & 0777, 0400u);
    QVERIFY(!State().Last());
}

// Less room than the writer likes to reserve ahead (here: a file size limit) still takes
// every line that fits; only a line that does not is refused.
void tst_Journal::journalFitsInALittleRoom() {
    Files files;
    // As in marksThatCannotBeWrittenAreReported, the limit is set in a child to spare the other
    // tests.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 64 * 1024, .rlim_max = 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        {
            // The block closes the writer before the child ends, as _exit would run no
            // destructors.
            JournalWriter writer(State(), files.Dir());
            if (!writer.Record(files.Dir(), "a.mp3", "A.mp3")) {
                // The exit code tells the parent what went wrong: 10 plus the errno when even the
                // first line is refused, 2 for an unexpected error at the end, 3 for too few
                // lines.
                code = 10 + writer.Error();
            }
            const std::string longName(200, 'x');
            int lines = 1;
            // Runs until a line no longer fits. The names need not exist, because Record only
            // writes the journal.
            while (code == 0 && writer.Record(files.Dir(), longName + ".mp3", "B.mp3")) {
                ++lines;
            }
            if (code == 0 && (writer.Error() != EFBIG && writer.Error() != ENOSPC)) {
                code = 2;
            }
            // 64 KiB shared by 100 lines leaves about 655 bytes for each, and the old name takes
            // 204, so 100 lines fit as long as the folder's path is not unusually long.
            if (code == 0 && lines < 100) {
                code = 3;
            }
        }
        ::_exit(code);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // Every line that was taken reads back whole.
    const auto journals = State().List();
    QCOMPARE(journals.size(), std::size_t{1});
    // The line that did not fit must leave no damaged remains behind the lines that were taken.
    QVERIFY(journals[0].DamagedLines().empty());
    QVERIFY(journals[0].Entries().size() >= 100);
}

// None of these tests needs an event loop, so no application object is made.
QTEST_APPLESS_MAIN(tst_Journal)
#include "tst_Journal.moc"
