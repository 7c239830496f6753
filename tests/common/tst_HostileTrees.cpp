// Both command lines on trees a careful user's script may meet, checked by content: the SHA-256
// of every file before and after, as a multiset, so nothing is lost, doubled or changed. The
// scanner's window road, which walks the whole tree before it reads, must agree with its
// command line.
#include "renamer/core/CommandLine.h"
#include "scanner/core/CommandLine.h"
#include "scanner/core/DatabaseFile.h"
#include "scanner/core/ScanJob.h"
#include "scanner/core/ScanObserver.h"

#include "common/DirectoryWalk.h"
#include "common/File_IO.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

enum class Tree {
    FifoAfterListing, // a.mp3 becomes a FIFO between the listing and the read
    LinkAfterListing, // a.mp3 becomes a link to a device between the listing and the read
    DirAfterListing,  // a.mp3 becomes a directory between the listing and the read
    DatabaseIsAnMp3,  // the database named like an MP3 file of the tree
    DatabaseInTree,   // the database inside the tree, appended to
    FullDiskReplace,  // every write of the database fails
    FullDiskAppend,
    DeeperThanPathMax, // files at depth 400, their paths over 4,400 bytes long
    Unreadable,        // a directory and a file the user may not read
    ControlCharacters, // tags and names with LF, CR, TAB, BEL and DEL
    HiddenName,        // a title "..": the new name would begin with a dot
};

struct Expected {
    int quilletStatus = 0;
    QByteArrayList quilletErr; // lines that must be on quillet's stderr
    int dorvaneStatus = 0;
    QByteArrayList dorvaneErr;
    int lines = -1;           // database lines, -1 for no database check
    QByteArray database = {}; // the whole database where it is known
};

constexpr int kDepth = 400;
const std::string kLevel = "level_dir_"; // 10 bytes and a slash per level

QByteArray Audio() {
    QByteArray bytes;
    for (int i = 0; i < 300; ++i) {
        bytes.append(char('0' + i % 10));
    }
    return bytes;
}

QByteArray Tag(const QByteArray& title, const QByteArray& artist) {
    QByteArray record = "TAG";
    for (const auto& field : {title, artist, QByteArray(), QByteArray(), QByteArray()}) {
        const int width = record.size() == 93 ? 4 : 30;
        record += field.left(width).leftJustified(width, ' ');
    }
    record += ' ';
    return record;
}

void WriteAt(int dirFd, const std::string& name, const QByteArray& bytes) {
    const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), std::size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

int MakeDirAt(int dirFd, const std::string& name) {
    (void)::mkdirat(dirFd, name.c_str(), 0755);
    return ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Removes a tree of any depth; QDir cannot below PATH_MAX.
void RemoveAt(int dirFd) {
    const auto contents = common::ListDirectory(dirFd);
    for (const auto& entry : contents.entries) {
        if (entry.type == common::EntryType::Directory) {
            const int sub = ::openat(dirFd, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (sub >= 0) {
                (void)::fchmod(sub, 0755);
                RemoveAt(sub);
                ::close(sub);
            }
            (void)::unlinkat(dirFd, entry.name.c_str(), AT_REMOVEDIR);
        } else {
            (void)::unlinkat(dirFd, entry.name.c_str(), 0);
        }
    }
}

// The SHA-256 of every regular file below `root`, sorted; `skip` is left out.
QByteArrayList Checksums(const std::string& root, const std::string& skip = {}) {
    QByteArrayList sums;
    const common::DirectoryWalk walk(common::DirectoryWalk::Options{.skipHidden = false});
    (void)walk.Walk(
        root,
        {.directory =
             [&](const common::DirectoryWalk::Directory& dir) {
                 for (const auto& entry : dir.entries) {
                     if (entry.type != common::EntryType::File || entry.name == skip) {
                         continue;
                     }
                     const int fd = ::openat(dir.fd, entry.name.c_str(), O_RDONLY | O_CLOEXEC);
                     QByteArray bytes;
                     char buffer[4096];
                     for (ssize_t n = 0; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
                         bytes.append(buffer, n);
                     }
                     if (fd >= 0) {
                         ::close(fd);
                     }
                     sums << QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
                 }
                 return common::DirectoryWalk::Next::Continue;
             },
         .unreadable = {}});
    std::sort(sums.begin(), sums.end());
    return sums;
}

ssize_t FullDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

// Puts a FIFO in the place of a.mp3 just before its first read; the file itself is kept
// under another name, so the checksums stay those of the tree.
bool g_swapped = false;
Tree g_swapIn = Tree::FifoAfterListing;
void SwapIn(int dirFd, const char* name) {
    if (std::string_view(name) != "a.mp3" || g_swapped) {
        return;
    }
    g_swapped = true;
    (void)::renameat(dirFd, "a.mp3", dirFd, "a.mp3.kept");
    switch (g_swapIn) {
    case Tree::LinkAfterListing:
        // Reads as endless zeros: only the type tells it from a file.
        std::ignore = ::symlinkat("/dev/zero", dirFd, "a.mp3");
        break;
    case Tree::DirAfterListing:
        (void)::mkdirat(dirFd, "a.mp3", 0755);
        break;
    default:
        (void)::mkfifoat(dirFd, "a.mp3", 0644);
        break;
    }
}

bool SwappedAfterListing(Tree tree) {
    return tree == Tree::FifoAfterListing || tree == Tree::LinkAfterListing ||
           tree == Tree::DirAfterListing;
}

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run InProcess(bool quillet, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        quillet ? quillet::RunCommandLine(args, out, err) : RunCommandLine(args, out, err);
    return {status, QByteArray::fromStdString(out.str()), QByteArray::fromStdString(err.str())};
}

// The real program, as an unprivileged user when the tests run as root (who reads anything).
Run AsUser(bool quillet, const std::vector<std::string>& args) {
    QStringList arguments;
    QString program =
        qEnvironmentVariable("SUITE_BIN_DIR") + (quillet ? u"/quillet"_s : u"/dorvane"_s);
    if (::geteuid() == 0) {
        arguments << u"--reuid=65534"_s << u"--regid=65534"_s << u"--clear-groups"_s << program;
        program = u"setpriv"_s;
    }
    for (const auto& arg : args) {
        arguments << QString::fromStdString(arg);
    }
    QProcess process;
    // The user's own state directory for the renamer's undo journal, in the work directory.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_STATE_HOME"_s, QDir::currentPath() + u"/state"_s);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Whether every directory above `path` lets others pass.
bool ReachableByOthers(const QString& path) {
    for (QDir dir(QFileInfo(path).absolutePath());;) {
        struct stat st {};
        if (::stat(QFile::encodeName(dir.path()).constData(), &st) != 0 ||
            !(st.st_mode & S_IXOTH)) {
            return false;
        }
        if (dir.isRoot() || !dir.cdUp()) {
            return true;
        }
    }
}

bool HasLine(const QByteArray& text, const QByteArray& line) {
    return text.split('\n').contains(line);
}

} // namespace

Q_DECLARE_METATYPE(Tree)
Q_DECLARE_METATYPE(Expected)

class tst_HostileTrees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void trees_data();
    void trees();
};

void tst_HostileTrees::cleanup() {
    common::SetBeforeTailOpenForTesting({});
    DatabaseFile::SetWriteForTesting(nullptr);
}

void tst_HostileTrees::trees_data() {
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<Expected>("expected");
    QTest::newRow("FIFO swapped in after the listing")
        << Tree::FifoAfterListing << Expected{0, {"tree/a.mp3: not a regular file"},
                                              1, {"dorvane: tree/a.mp3: not a regular file"},
                                              2, "a\r\nArtist - B\r\n"};
    QTest::newRow("link to a device swapped in after the listing")
        << Tree::LinkAfterListing << Expected{0, {"tree/a.mp3: not a regular file"},
                                              1, {"dorvane: tree/a.mp3: not a regular file"},
                                              2, "a\r\nArtist - B\r\n"};
    QTest::newRow("directory swapped in after the listing")
        << Tree::DirAfterListing << Expected{0, {"tree/a.mp3: not a regular file"},
                                             1, {"dorvane: tree/a.mp3: not a regular file"},
                                             2, "a\r\nArtist - B\r\n"};
    QTest::newRow("database named like an MP3 of the tree")
        << Tree::DatabaseIsAnMp3
        << Expected{
               0, {}, 2, {"dorvane: tree/a.mp3: will not write the database over an MP3 file"}, -1};
    QTest::newRow("database inside the tree")
        << Tree::DatabaseInTree << Expected{0, {}, 0, {}, 2, "Artist - A\r\nArtist - B\r\n"};
    QTest::newRow("full disk, replacing")
        << Tree::FullDiskReplace
        << Expected{0, {},
                    1, {"dorvane: Error writing database... db.txt: No space left on device"},
                    1, "the old database\r\n"};
    QTest::newRow("full disk, appending")
        << Tree::FullDiskAppend
        << Expected{0, {},
                    1, {"dorvane: Error writing database... db.txt: No space left on device"},
                    1, "the old database\r\n"};
    QTest::newRow("deeper than PATH_MAX") << Tree::DeeperThanPathMax << Expected{0, {}, 0, {}, 3};
    QTest::newRow("unreadable directory and file")
        << Tree::Unreadable
        << Expected{1,
                    {"tree/closed/: cannot read the directory: Permission denied",
                     "tree/secret.mp3: cannot open: Permission denied"},
                    1,
                    {"dorvane: tree/closed/: cannot read the directory: Permission denied",
                     "dorvane: tree/secret.mp3: cannot read the file: Permission denied"},
                    2};
    QTest::newRow("control characters in tags and names")
        << Tree::ControlCharacters
        << Expected{1,
                    {"tree/lf.mp3: control character in the new name",
                     "tree/del.mp3: control character in the new name"},
                    0,
                    {},
                    4,
                    "?\r\nA - del?\r\nA?B - T?t\r\nA - x\r\n"};
    QTest::newRow("title \"..\"") << Tree::HiddenName
                                  << Expected{1, {"tree/a.mp3: the new name would hide the file"},
                                              0, {},
                                              1, " - ..\r\n"};
}

void tst_HostileTrees::trees() {
    QFETCH(Tree, tree);
    QFETCH(Expected, expected);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(work.path()));
    const int workFd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int treeFd = MakeDirAt(workFd, "tree");
    QVERIFY(treeFd >= 0);

    std::string database = "db.txt";
    bool append = false;
    bool asUser = false;
    std::string deepLeaf;
    switch (tree) {
    case Tree::FifoAfterListing:
    case Tree::LinkAfterListing:
    case Tree::DirAfterListing:
        WriteAt(treeFd, "a.mp3", Audio() + Tag("A", "Artist"));
        WriteAt(treeFd, "b.mp3", Audio() + Tag("B", "Artist"));
        break;
    case Tree::DatabaseIsAnMp3:
        WriteAt(treeFd, "a.mp3", Audio() + Tag("A", "Artist"));
        database = "tree/a.mp3";
        break;
    case Tree::DatabaseInTree:
        WriteAt(treeFd, "a.mp3", Audio() + Tag("A", "Artist"));
        WriteAt(treeFd, "b.mp3", Audio() + Tag("B", "Artist"));
        database = "tree/new.mp3"; // created by the run itself, so no MP3 of the user's
        append = true;
        break;
    case Tree::FullDiskReplace:
    case Tree::FullDiskAppend:
        WriteAt(treeFd, "a.mp3", Audio() + Tag("A", "Artist"));
        WriteAt(workFd, "db.txt", "the old database\r\n");
        append = tree == Tree::FullDiskAppend;
        DatabaseFile::SetWriteForTesting(FullDisk);
        break;
    case Tree::DeeperThanPathMax: {
        int at = ::dup(treeFd);
        for (int level = 0; level < kDepth; ++level) {
            if (level == 200 || level == kDepth - 1) {
                WriteAt(at, "deep" + std::to_string(level) + ".mp3",
                        Audio() + Tag("Deep" + QByteArray::number(level), "Artist"));
            }
            const int next = MakeDirAt(at, kLevel);
            ::close(at);
            at = next;
            QVERIFY(at >= 0);
        }
        WriteAt(at, "leaf.mp3", Audio() + Tag("Leaf", "Artist"));
        ::close(at);
        break;
    }
    case Tree::Unreadable: {
        if (::geteuid() == 0 && !ReachableByOthers(work.path())) {
            QSKIP("the temporary directory cannot be reached by an unprivileged user");
        }
        if (::geteuid() == 0 && QStandardPaths::findExecutable(u"setpriv"_s).isEmpty()) {
            QSKIP("setpriv is missing: no way to read the tree as an unprivileged user");
        }
        QCOMPARE(::fchmod(workFd, 0777), 0); // the database is written by the user
        WriteAt(treeFd, "open.mp3", Audio() + Tag("Open", "Artist"));
        WriteAt(treeFd, "secret.mp3", Audio() + Tag("Secret", "Artist"));
        QCOMPARE(::fchmodat(treeFd, "secret.mp3", 0000, 0), 0);
        const int closed = MakeDirAt(treeFd, "closed");
        WriteAt(closed, "inner.mp3", Audio() + Tag("Inner", "Artist"));
        ::close(closed);
        QCOMPARE(::fchmodat(treeFd, "closed", 0000, 0), 0);
        QCOMPARE(::fchmod(treeFd, 0777), 0);
        asUser = true;
        break;
    }
    case Tree::ControlCharacters:
        WriteAt(treeFd, "lf.mp3", Audio() + Tag("T\nt", "A\rB"));
        WriteAt(treeFd, "del.mp3", Audio() + Tag("del\x7F", "A"));
        WriteAt(treeFd, "n\x07me.mp3", Audio() + Tag("x", "A"));
        WriteAt(treeFd, "\x09.mp3", Audio()); // untagged: the line is the name's stem
        break;
    case Tree::HiddenName:
        WriteAt(treeFd, "a.mp3", Audio() + Tag("..", ""));
        break;
    }
    const QByteArrayList before = Checksums("tree", "new.mp3");

    bool restored = true;
    const auto swapping = [&](const std::function<Run()>& body) -> Run {
        g_swapped = false;
        if (SwappedAfterListing(tree)) {
            g_swapIn = tree;
            common::SetBeforeTailOpenForTesting(SwapIn);
        }
        const Run result = body();
        common::SetBeforeTailOpenForTesting({});
        if (SwappedAfterListing(tree)) {
            // Put the file back for the other program.
            const int removeFlags = tree == Tree::DirAfterListing ? AT_REMOVEDIR : 0;
            restored = restored && ::unlinkat(treeFd, "a.mp3", removeFlags) == 0 &&
                       ::renameat(treeFd, "a.mp3.kept", treeFd, "a.mp3") == 0;
        }
        return result;
    };
    const auto run = [&](bool quillet, const std::vector<std::string>& args) {
        return swapping([&] { return asUser ? AsUser(quillet, args) : InProcess(quillet, args); });
    };

    // dorvane first: quillet's renames would change the lines.
    std::vector<std::string> dorvaneArgs{"--jobs",   "2",      "--template", "\u00A71 - \u00A72",
                                         "--output", database, "tree"};
    if (append) {
        dorvaneArgs.insert(dorvaneArgs.begin(), "--append");
    }
    const Run dorvane = run(false, dorvaneArgs);
    QVERIFY(restored);
    QCOMPARE(dorvane.status, expected.dorvaneStatus);
    for (const auto& line : expected.dorvaneErr) {
        QVERIFY2(HasLine(dorvane.err, line), dorvane.err.constData());
    }
    if (expected.lines >= 0) {
        QFile file(QString::fromStdString(database));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QCOMPARE(lines.count("\r\n"), expected.lines);
        QCOMPARE(lines.count('\n'), expected.lines); // no line broken by a tag or a name
        QCOMPARE(lines.count('\r'), expected.lines);
        if (!expected.database.isEmpty()) {
            QCOMPARE(lines, expected.database);
        }
        if (tree == Tree::DeeperThanPathMax) {
            // The full path of the deepest file, far longer than PATH_MAX.
            const Run paths =
                InProcess(false, {"--template", "\u00A76\u00A77", "--output", "paths.txt", "tree"});
            QCOMPARE(paths.status, 0);
            QFile pathFile(u"paths.txt"_s);
            QVERIFY(pathFile.open(QIODevice::ReadOnly));
            const QByteArrayList shown = pathFile.readAll().split('\n');
            QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QByteArray& line) {
                return line.size() > PATH_MAX && line.endsWith("leaf.mp3\r");
            }));
        }
    }
    QCOMPARE(Checksums("tree", "new.mp3"), before);

    // The window's road in this process; the unprivileged case has only the program.
    if (!asUser) {
        QByteArray lines;
        if (expected.lines >= 0) {
            QFile file(QString::fromStdString(database));
            QVERIFY(file.open(QIODevice::ReadOnly));
            lines = file.readAll();
        }
        if (tree == Tree::DatabaseInTree) {
            QCOMPARE(::unlink(database.c_str()), 0); // appended to from nothing again
        }
        const Run window = swapping([&] {
            const ScanJob job{.database = database,
                              .appendMode = append,
                              .directory = "tree",
                              .templateText = "\u00A71 - \u00A72",
                              .threads = 2,
                              .countFirst = true};
            ScanObserver quiet;
            return Run{static_cast<int>(job.Run(quiet).outcome), {}, {}};
        });
        QVERIFY(restored);
        const ScanJob::Outcome outcome =
            tree == Tree::DatabaseIsAnMp3 ? ScanJob::Outcome::DatabaseIsMp3
            : tree == Tree::FullDiskReplace || tree == Tree::FullDiskAppend
                ? ScanJob::Outcome::NotWritten
                : ScanJob::Outcome::Written;
        QCOMPARE(window.status, static_cast<int>(outcome));
        if (expected.lines >= 0) {
            QFile file(QString::fromStdString(database));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), lines);
        }
        QCOMPARE(Checksums("tree", "new.mp3"), before);
    }

    const Run quillet = run(true, {"--recurse", "tree"});
    QVERIFY(restored);
    QCOMPARE(quillet.status, expected.quilletStatus);
    for (const auto& line : expected.quilletErr) {
        QVERIFY2(HasLine(quillet.err, line), quillet.err.constData());
    }
    // One line per file and the summary: no name broke a line in two.
    for (const auto& text : {quillet.out, quillet.err}) {
        QVERIFY2(!text.contains('\r') && !text.contains('\x07') && !text.contains('\x7F'),
                 text.constData());
    }
    QCOMPARE(Checksums("tree", "new.mp3"), before);
    if (tree == Tree::ControlCharacters) {
        // A name's own controls are shown as "?" in the report; the new name has none.
        QVERIFY2(HasLine(quillet.out, "tree/n?me.mp3 -> tree/A - x.mp3"), quillet.out.constData());
    }
    if (tree == Tree::DeeperThanPathMax) {
        QVERIFY2(quillet.out.endsWith("3 of 3 files renamed, 0 left alone\n"),
                 quillet.out.constData());
    }

    std::ignore = ::fchmodat(treeFd, "closed", 0755, 0);
    RemoveAt(treeFd);
    ::close(treeFd);
    ::close(workFd);
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

QTEST_GUILESS_MAIN(tst_HostileTrees)
#include "tst_HostileTrees.moc"
