// The one directory walk of the suite: its order, what it enters and what it reports.
#include "common/DescriptorTable.h"
#include "common/DirectoryReader.h"
#include "common/DirectoryWalk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using common::DirectoryWalk;

namespace {

void Touch(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

struct Seen {
    QStringList directories; // relative to the root, each ending in "/"
    QStringList entries;     // "dir/name:type"
    QStringList unreadable;  // "dir/:errno"
};

Seen Walk(const QString& root, DirectoryWalk::Options options = {},
          const std::function<void(const DirectoryWalk::Directory&)>& during = {}) {
    Seen seen;
    const std::string base = QFile::encodeName(root).toStdString() + '/';
    const auto relative = [&](const std::string& path) {
        return QString::fromStdString(path.substr(base.size()));
    };
    const DirectoryWalk walk(options);
    (void)walk.Walk(root.toStdString(),
                    {.directory =
                         [&](const DirectoryWalk::Directory& dir) {
                             seen.directories << relative(dir.path);
                             for (const auto& entry : dir.entries) {
                                 seen.entries << relative(dir.path) +
                                                     QString::fromStdString(entry.name) + u':' +
                                                     QString::number(int(entry.type));
                             }
                             if (during) {
                                 during(dir);
                             }
                             return DirectoryWalk::Next::Continue;
                         },
                     .unreadable =
                         [&](const std::string& path, int error) {
                             seen.unreadable << relative(path) + u':' + QString::number(error);
                             return DirectoryWalk::Next::Continue;
                         }});
    return seen;
}

} // namespace

class tst_DirectoryWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderTypesAndWhatIsEntered();
    void namesSortByTheirBytes_data();
    void namesSortByTheirBytes();
    void vanishedDirectoryIsReportedWithItsErrno();
    void deepTreeWithFewDescriptors();
    void movedAncestorIsNotWalkedAgain();
    void privateDescriptorTableKeepsTheCallersFiles();
    void listingAheadKeepsTheWalk_data();
    void listingAheadKeepsTheWalk();
};

void tst_DirectoryWalk::orderTypesAndWhatIsEntered() {
    QTemporaryDir dir;
    const QString root = dir.path();
    Touch(root + u"/b.mp3"_s);
    Touch(root + u"/B/x.mp3"_s);
    Touch(root + u"/a/c/deep.mp3"_s);
    Touch(root + u"/.hidden/h.mp3"_s);
    QVERIFY(QFile::link(root + u"/a"_s, root + u"/link"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(root + u"/pipe.mp3"_s).constData(), 0600), 0);

    const Seen seen = Walk(root);
    // A directory before its subtree, siblings by their bytes ("B" before "a"), no link entered,
    // no hidden directory.
    QCOMPARE(seen.directories, (QStringList{u""_s, u"B/"_s, u"a/"_s, u"a/c/"_s}));
    const auto type = [](common::EntryType t) { return QString::number(int(t)); };
    QCOMPARE(seen.entries, (QStringList{u".hidden:"_s + type(common::EntryType::Directory),
                                        u"B:"_s + type(common::EntryType::Directory),
                                        u"a:"_s + type(common::EntryType::Directory),
                                        u"b.mp3:"_s + type(common::EntryType::File),
                                        u"link:"_s + type(common::EntryType::Symlink),
                                        u"pipe.mp3:"_s + type(common::EntryType::Other),
                                        u"B/x.mp3:"_s + type(common::EntryType::File),
                                        u"a/c:"_s + type(common::EntryType::Directory),
                                        u"a/c/deep.mp3:"_s + type(common::EntryType::File)}));
    QVERIFY(seen.unreadable.isEmpty());

    const Seen all = Walk(root, {.skipHidden = false, .maxOpen = 64});
    QCOMPARE(all.directories, (QStringList{u""_s, u".hidden/"_s, u"B/"_s, u"a/"_s, u"a/c/"_s}));
}

// Root reads every directory, so one is taken away between its listing and its walk.
void tst_DirectoryWalk::namesSortByTheirBytes_data() {
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::newRow("numbers after a common stem")
        << QList<QByteArray>{"track10.mp3", "track1.mp3", "track100.mp3", "track2.mp3", "track1"};
    QTest::newRow("a name before the longer ones it begins")
        << QList<QByteArray>{"abcdefghi", "abcdefgh", "abcdefg", "a", "abcdefgh0", "abcdefgg"};
    QTest::newRow("alike in the first eight bytes")
        << QList<QByteArray>{"Album 10 - x", "Album 10 - a", "Album 1", "Album 10 ", "Album 10"};
    QTest::newRow("bytes above 0x7f after ASCII")
        << QList<QByteArray>{"\xc3\xa9.mp3", "z.mp3", "Z.mp3", "\x7f", "\xff", "\x01"};
    // Names of a few letters, many sharing their first eight bytes.
    std::mt19937 random(15);
    QList<QByteArray> many;
    for (int i = 0; i < 2000; ++i) {
        QByteArray name(1 + int(random() % 12), 'a');
        for (char& c : name) {
            c = "ab\x80\xfe"[random() % 4];
        }
        many << name;
    }
    QTest::newRow("2,000 random names") << many;
}

void tst_DirectoryWalk::namesSortByTheirBytes() {
    QFETCH(QList<QByteArray>, names);
    std::vector<common::DirectoryEntry> entries;
    std::vector<std::string> expected;
    // Each entry's type follows from its name, so that each can be checked to move with it.
    const auto typeOf = [](const std::string& name) { return int(name.size() % 4); };
    for (const QByteArray& name : names) {
        entries.push_back({name.toStdString(), common::EntryType(typeOf(name.toStdString()))});
        expected.push_back(name.toStdString());
    }
    std::sort(expected.begin(), expected.end());

    common::SortByName(entries);
    std::vector<std::string> sorted;
    for (const auto& entry : entries) {
        sorted.push_back(entry.name);
        QCOMPARE(int(entry.type), typeOf(entry.name));
    }
    QCOMPARE(sorted, expected);
}

void tst_DirectoryWalk::vanishedDirectoryIsReportedWithItsErrno() {
    QTemporaryDir dir;
    Touch(dir.path() + u"/gone/x.mp3"_s);
    Touch(dir.path() + u"/kept/y.mp3"_s);
    const Seen seen = Walk(dir.path(), {}, [&](const DirectoryWalk::Directory& at) {
        if (at.depth == 0) {
            QVERIFY(QDir(dir.path() + u"/gone"_s).removeRecursively());
        }
    });
    QCOMPARE(seen.directories, (QStringList{u""_s, u"kept/"_s}));
    QCOMPARE(seen.unreadable, QStringList{u"gone/:%1"_s.arg(ENOENT)});
}

void tst_DirectoryWalk::deepTreeWithFewDescriptors() {
    QTemporaryDir dir;
    QString path = dir.path();
    QStringList expected{u""_s};
    QString relative;
    for (int level = 0; level < 12; ++level) {
        relative += u"d%1/"_s.arg(level);
        expected << relative;
        Touch(dir.path() + u'/' + relative + u"s/f.mp3"_s);
        expected << relative + u"s/"_s;
    }
    // Depth first: each level's "d" child (with everything below it) before its "s" child.
    QStringList order{u""_s};
    for (int level = 0; level < 12; ++level) {
        order << expected[1 + 2 * level];
    }
    for (int level = 11; level >= 0; --level) {
        order << expected[2 + 2 * level];
    }
    const Seen seen = Walk(dir.path(), {.skipHidden = true, .maxOpen = 2});
    QCOMPARE(seen.directories, order);
    QVERIFY(seen.unreadable.isEmpty());
}

// An ancestor whose descriptor was let go is reopened through ".." or its path only when it
// is still the same directory; otherwise the rest of it is reported, never walked somewhere
// else.
void tst_DirectoryWalk::movedAncestorIsNotWalkedAgain() {
    QTemporaryDir dir;
    const QString root = dir.path();
    Touch(root + u"/a/b/c/d/f.mp3"_s);
    Touch(root + u"/a/z/g.mp3"_s);
    QVERIFY(QDir().mkpath(root + u"/elsewhere"_s));
    bool moved = false;
    const Seen seen =
        Walk(root, {.skipHidden = true, .maxOpen = 2}, [&](const DirectoryWalk::Directory& at) {
            if (at.depth == 4 && !moved) { // inside a/b/c/d
                moved = true;
                // b leaves a, and a new directory takes a's name.
                QVERIFY(QDir().rename(root + u"/a/b"_s, root + u"/elsewhere/b"_s));
                QVERIFY(QDir().rename(root + u"/a"_s, root + u"/a.old"_s));
                QVERIFY(QDir().mkdir(root + u"/a"_s));
            }
        });
    QCOMPARE(seen.unreadable, QStringList{u"a/:%1"_s.arg(ESTALE)});
    QVERIFY(!seen.directories.contains(u"a/z/"_s));
    // The root is still the root: the walk goes on with its other directories.
    QVERIFY(seen.directories.contains(u"elsewhere/"_s));
}

void tst_DirectoryWalk::listingAheadKeepsTheWalk_data() {
    QTest::addColumn<bool>("followLinks");
    QTest::addColumn<int>("maxOpen");
    QTest::newRow("links not followed") << false << 64;
    QTest::newRow("links followed, a loop among them") << true << 64;
    QTest::newRow("deep, two descriptors") << false << 2;
}

// Directories listed on other threads ahead of the walk: the same directories, entries and
// errors in the same order as a walk that lists each itself.
void tst_DirectoryWalk::listingAheadKeepsTheWalk() {
    QFETCH(bool, followLinks);
    QFETCH(int, maxOpen);
    QTemporaryDir dir;
    const QString root = dir.path();
    for (int d = 0; d < 40; ++d) {
        Touch(root + u"/wide%1/f.mp3"_s.arg(d, 2, 10, QLatin1Char('0')));
        if (d % 7 == 0) {
            Touch(root + u"/wide%1/sub%2/g.mp3"_s.arg(d, 2, 10, QLatin1Char('0')).arg(d));
        }
    }
    QString chain = root + u"/deep"_s;
    for (int level = 0; level < 10; ++level) {
        chain += u"/l%1"_s.arg(level);
        Touch(chain + u"/h.mp3"_s);
        for (int side = 0; side < 14; ++side) {
            Touch(chain + u"/side%1/s.mp3"_s.arg(side, 2, 10, QLatin1Char('0')));
        }
    }
    QVERIFY(QFile::link(root + u"/deep"_s, root + u"/deep/l0/back"_s)); // a loop
    QVERIFY(QFile::link(root + u"/wide03"_s, root + u"/wide10/to3"_s));
    QVERIFY(QFile::link(root + u"/nowhere"_s, root + u"/dangling"_s));

    const Seen alone = Walk(root, {.followLinks = followLinks, .maxOpen = std::size_t(maxOpen)});
    // Each listing under way holds its directory open: not some for every level of the tree.
    const auto openFiles = [] { return QDir(u"/proc/self/fd"_s).count(); };
    const auto before = openFiles();
    unsigned most = 0;
    const Seen ahead = Walk(
        root, {.followLinks = followLinks, .maxOpen = std::size_t(maxOpen), .listingThreads = 3},
        [&](const DirectoryWalk::Directory&) { most = std::max(most, openFiles() - before); });
    QVERIFY2(most <= unsigned(maxOpen) + 12 + 4, QByteArray::number(most).constData());
    QVERIFY(alone.directories.size() > 60);
    QCOMPARE(ahead.directories, alone.directories);
    QCOMPARE(ahead.entries, alone.entries);
    QCOMPARE(ahead.unreadable, alone.unreadable);
}

// A reading thread with a table of its own opens and closes its files without touching the
// descriptors of the thread that started it (the scan's database among them).
void tst_DirectoryWalk::privateDescriptorTableKeepsTheCallersFiles() {
    QTemporaryDir dir;
    const QByteArray database = QFile::encodeName(dir.path() + u"/database.txt"_s);
    const QByteArray tagged = QFile::encodeName(dir.path() + u"/tagged.mp3"_s);
    Touch(QFile::decodeName(database));
    Touch(QFile::decodeName(tagged));
    const common::FileDescriptor callers(::open(database.constData(), O_RDONLY | O_CLOEXEC));
    QVERIFY(callers.IsOpen());
    struct stat before {};
    QCOMPARE(::fstat(callers.Get(), &before), 0);

    bool own = false;
    bool callersHidden = false;
    int helpers = -1;
    std::thread([&] {
        own = common::UsePrivateDescriptorTable();
        if (own) {
            callersHidden = ::fcntl(callers.Get(), F_GETFD) == -1 && errno == EBADF;
            // The lowest free number in its own table: most likely the caller's.
            helpers = ::open(tagged.constData(), O_RDONLY | O_CLOEXEC);
            ::close(helpers);
        }
    }).join();
    if (!own) {
        QSKIP("this kernel or sanitizer keeps one descriptor table for all threads");
    }
    QVERIFY(callersHidden);
    QVERIFY(helpers >= 0);
    struct stat after {};
    QCOMPARE(::fstat(callers.Get(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
}

QTEST_GUILESS_MAIN(tst_DirectoryWalk)
#include "tst_DirectoryWalk.moc"
