#include "renamer/core/Journal.h"
#include "renamer/core/JournalDirectory.h"
#include "renamer/core/JournalFormat.h"
#include "renamer/core/JournalWriter.h"
#include "renamer/core/SafeRename.h"
#include "renamer/core/UndoRun.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;

namespace {

// Names a file system allows and a line-based format could break on.
const std::string kNewline = "Line\none.mp3";
const std::string kInvalidUtf8 = "Caf\xE9 \xFF\xC3.mp3";
const std::string kTabsAndPercent = "50%\tof\r\x7F.mp3";

// One directory of byte-named files, compared by name and SHA-256.
class Files {
public:
    Files() { QVERIFY(m_dir.isValid()); }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    // QTemporaryDir cannot name files whose names are no valid UTF-8.
    ~Files() {
        for (const auto& [name, sum] : Snapshot()) {
            ::unlink(Path(name).c_str());
        }
    }

    [[nodiscard]] std::string Dir() const { return m_dir.path().toStdString(); }
    [[nodiscard]] std::string Path(const std::string& name) const { return Dir() + '/' + name; }

    void Put(const std::string& name, const std::string& content) const {
        std::ofstream(Path(name), std::ios::binary) << content;
    }

    // Every name and the checksum of its content.
    [[nodiscard]] std::map<std::string, QByteArray> Snapshot() const {
        std::map<std::string, QByteArray> snapshot;
        DIR* dir = ::opendir(Dir().c_str());
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") {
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
    QVERIFY(writer.Record(files.Dir(), from, to));
    QCOMPARE(RenameNoReplace(AT_FDCWD, files.Path(from), files.Path(to)).outcome,
             RenameOutcome::Renamed);
}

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
    void damagedLinesAreSkipped();
    void stateDirectory_data();
    void stateDirectory();
    void journalsAreListedOldestFirst();
    void undoRestoresEveryNameAndContent();
    void undoGoesNewestFirst();
    void undoLeavesAloneWhatChangedSince();
    void undoCompletesAnInterruptedLink();
    void undoOfAKilledRunSkipsTheRenameNeverMade();
    void undoWaitsWhileARunWrites();

private:
    QTemporaryDir m_state;
    [[nodiscard]] JournalDirectory State() const {
        return JournalDirectory(m_state.path().toStdString() + "/quillet");
    }
};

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
    QTest::newRow("tab, cr, del, percent")
        << QByteArray::fromStdString(kTabsAndPercent) << QByteArray("50%25%09of%0D%7F.mp3");
    QTest::newRow("invalid utf-8 stays")
        << QByteArray::fromStdString(kInvalidUtf8) << QByteArray::fromStdString(kInvalidUtf8);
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
    QVERIFY(text.find_first_of("\t\n\r") == std::string::npos);
    QCOMPARE(JournalFormat::Unescape(text), std::optional(bytes.toStdString()));
}

void tst_Journal::brokenFieldsAreRejected_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("percent at the end") << QByteArray("a%");
    QTest::newRow("one digit") << QByteArray("a%4");
    QTest::newRow("no hex digit") << QByteArray("%G1");
    QTest::newRow("raw control") << QByteArray("a\rb");
}

void tst_Journal::brokenFieldsAreRejected() {
    QFETCH(QByteArray, text);
    QVERIFY(!JournalFormat::Unescape(text.toStdString()));
}

void tst_Journal::journalIsMadeAtTheFirstRename() {
    Files files;
    files.Put(kNewline, "one");
    files.Put(kInvalidUtf8, "two");
    const auto began = std::chrono::system_clock::time_point(std::chrono::seconds(1'798'000'000));
    std::string path;
    {
        JournalWriter writer(State(), files.Dir(), [&] { return began; });
        QVERIFY(writer.Path().empty());
        QVERIFY(State().List().empty());
        RenameRecorded(writer, files, kNewline, "A - B.mp3");
        RenameRecorded(writer, files, kInvalidUtf8, kTabsAndPercent);
        std::size_t entry = 0;
        QVERIFY(writer.Record(files.Dir(), "gone.mp3", "x.mp3", &entry));
        writer.Refused(entry);
        path = writer.Path();
        QCOMPARE(writer.Count(), std::size_t{3});
    }
    QCOMPARE(path, State().Path() + "/20261223-042640.000000.journal");
    struct stat st {};
    QCOMPARE(::stat(State().Path().c_str(), &st), 0);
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
    QCOMPARE(journal->DamagedLines(), std::size_t{0});
    // A run that ends keeps none of the room it reserved ahead.
    const std::string text = FileText(path);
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
    QVERIFY(journal->Entries()[0].directory.starts_with('/'));
    QVERIFY(journal->Entries()[0].directory.ends_with("/relative/dir"));
}

void tst_Journal::damagedLinesAreSkipped() {
    QVERIFY(State().Create());
    const std::string path = State().Path() + "/20260101-000000.000000.journal";
    std::ofstream(path, std::ios::binary)
        << JournalFormat::HeaderLine(5, "/music") << JournalFormat::RenameLine("/m", "a", "b")
        << "R\tonly two\n"
        << "U\t7\n"
        << JournalFormat::RenameLine("/m", "c", "d") << JournalFormat::UndoneLine(1)
        << "R\t/m\tcut off";
    const auto journal = Journal::Read(path);
    QVERIFY(journal);
    QCOMPARE(journal->Entries().size(), std::size_t{2});
    QVERIFY(journal->Entries()[1].undone);
    QCOMPARE(journal->UndoableCount(), std::size_t{1});
    QCOMPARE(journal->DamagedLines(), std::size_t{3});

    std::ofstream(State().Path() + "/20260101-000001.000000.journal") << "no journal\n";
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
    const auto at = [](int seconds) {
        return [seconds] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
        };
    };
    {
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
    QCOMPARE(journals.size(), std::size_t{2});
    QCOMPARE(journals[0].RunDirectory(), std::string("/earlier"));
    QCOMPARE(journals[0].RenamedCount(), std::size_t{2});
    QCOMPARE(journals[1].RunDirectory(), std::string("/later"));
    QCOMPARE(State().Last()->RunDirectory(), std::string("/later"));

    // Once undone, the run before it is the last one left to undo.
    QCOMPARE(UndoRun(journals[1].Path()).restored, std::size_t{1});
    QCOMPARE(State().Last()->RunDirectory(), std::string("/earlier"));
    QCOMPARE(UndoRun(journals[0].Path()).restored, std::size_t{2});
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
        RenameRecorded(writer, files, kNewline, kInvalidUtf8 + "2");
        RenameRecorded(writer, files, kInvalidUtf8, "\n.mp3");
        RenameRecorded(writer, files, kTabsAndPercent, "%0A.mp3");
        path = writer.Path();
    }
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
        QVERIFY(writer.Record(files.Dir(), "refused.mp3", "other.mp3", &entry));
        writer.Refused(entry);
        path = writer.Path();
    }
    QCOMPARE(::unlink(files.Path("G.mp3").c_str()), 0);
    files.Put("taken.mp3", "a new file");

    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{1});
    QCOMPARE(result.leftAlone.size(), std::size_t{2});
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
        QCOMPARE(::link(files.Path("a.mp3").c_str(), files.Path("A.mp3").c_str()), 0);
        path = writer.Path();
    }
    const UndoResult result = UndoRun(path);
    QCOMPARE(result.restored, std::size_t{1});
    QCOMPARE(result.completed, std::size_t{1});
    const auto after = files.Snapshot();
    QCOMPARE(after.size(), std::size_t{2});
    QVERIFY(after.contains("a.mp3"));
    struct stat st {};
    QCOMPARE(::stat(files.Path("a.mp3").c_str(), &st), 0);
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
    QCOMPARE(result.neverMade, std::size_t{1});
    QVERIFY(result.leftAlone.empty());
    QCOMPARE(files.Snapshot(), before);
}

void tst_Journal::undoWaitsWhileARunWrites() {
    Files files;
    files.Put("a.mp3", "a");
    JournalWriter writer(State(), files.Dir());
    RenameRecorded(writer, files, "a.mp3", "A.mp3");
    const UndoResult result = UndoRun(writer.Path());
    QVERIFY(result.busy);
    QCOMPARE(result.restored, std::size_t{0});
    QVERIFY(files.Snapshot().contains("A.mp3"));
}

QTEST_APPLESS_MAIN(tst_Journal)
#include "tst_Journal.moc"
