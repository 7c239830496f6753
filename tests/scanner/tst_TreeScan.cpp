// The one-pass scan of the command line: the same database, errors and exit status on any number
// of threads as on one, and as the run that walks the whole tree first (the window's) on any
// number of threads; and reading that starts before the walk has listed the tree.
#include "ScanFixture.h"

#include "scanner/core/CommandLine.h"
#include "scanner/core/DatabaseFile.h"
#include "scanner/core/LineTemplate.h"
#include "scanner/core/ScanJob.h"
#include "scanner/core/ScanObserver.h"
#include "scanner/core/TreeScan.h"
#include "scanner/core/WalkedTree.h"

#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Outcome {
    int status = -1;
    QByteArray database;
    QByteArray err;
};

// Records the order of what the observer hears.
class Recorder : public ScanObserver {
public:
    void DirectoryEntered(std::string_view path) override {
        m_events.push_back("dir " + std::string(path));
    }
    void FileReached(std::string_view name) override {
        m_events.push_back("file " + std::string(name));
    }
    void DirectoryUnreadable(const std::string& path, int error) override {
        m_events.push_back("unreadable dir " + path + ' ' + std::to_string(error));
    }
    void FileUnreadable(std::string_view path, int error) override {
        m_events.push_back("unreadable " + std::string(path) + ' ' + std::to_string(error));
    }
    std::vector<std::string> m_events;
};

} // namespace

class tst_TreeScan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameOutputOnAnyThreads_data();
    void sameOutputOnAnyThreads();
    void readsBeforeTheWalkEnds_data();
    void readsBeforeTheWalkEnds();
    void walkedFirstGivesTheSameRun_data();
    void walkedFirstGivesTheSameRun();
    void coldFilesKeepTheListingOrder_data();
    void coldFilesKeepTheListingOrder();

private:
    Outcome Scan(const QStringList& extra) const;
    // A whole run through the job both front ends use; the database and what the observer heard.
    std::pair<QByteArray, std::vector<std::string>> Job(unsigned threads, bool countFirst) const;

    ScanFixture m_fx;
    QString m_tree;
    Outcome m_oneThread;
    QByteArray m_walkFirst; // the writer that lists the whole tree before it reads
};

// Wide and deep: ten directories of 0 to 540 files, each over a chain of up to nine levels, so
// blocks span directories and directories span blocks; untagged files, empty directories and
// FIFOs named like MP3 files among them, 4,000-odd files in all.
void tst_TreeScan::initTestCase() {
    m_tree = m_fx.root() + u"tree/"_s;
    for (int f = 0; f < 100; ++f) {
        m_fx.File(u"tree/top%1.mp3"_s.arg(f, 3, 10, QLatin1Char('0')),
                  ScanFixture::Audio() + ScanFixture::Tag("Top " + QByteArray::number(f), "Root"));
    }
    for (int d = 0; d < 10; ++d) {
        const QString dir = u"tree/d%1/"_s.arg(d);
        m_fx.Dir(dir);
        for (int f = 0; f < d * 60; ++f) {
            const QByteArray bytes =
                f % 37 == 5 ? ScanFixture::Audio(40)
                            : ScanFixture::Audio() + ScanFixture::Tag("T" + QByteArray::number(f),
                                                                      "A" + QByteArray::number(d));
            m_fx.File(dir + u"f%1.mp3"_s.arg(f, 4, 10, QLatin1Char('0')), bytes);
        }
        QString chain = dir;
        for (int level = 0; level < d; ++level) {
            chain += u"deep%1/"_s.arg(level);
            for (int f = 0; f < 30; ++f) {
                m_fx.File(chain + u"g%1.mp3"_s.arg(f),
                          ScanFixture::Audio() +
                              ScanFixture::Tag("Deep", QByteArray::number(level)));
            }
        }
        if (d % 3 == 1) {
            QVERIFY(::mkfifo(QFile::encodeName(m_fx.path(dir + u"pipe.mp3"_s)).constData(), 0644) ==
                    0);
        }
    }
    m_oneThread = Scan({u"--jobs"_s, u"1"_s});
    QCOMPARE(m_oneThread.status, 1); // the FIFOs are named
    QCOMPARE(m_oneThread.database.count("\r\n"), 4153);

    DatabaseFile database;
    QVERIFY(database.Open(QFile::encodeName(m_fx.path(u"walkfirst.txt"_s)).toStdString(), false));
    ScanObserver quiet;
    WalkedTree tree;
    tree.WalkDirs(QFile::encodeName(m_tree).toStdString(), quiet);
    const LineTemplate lineTemplate("\xC2\xA7"
                                    "6\xC2\xA7"
                                    "7|\xC2\xA7"
                                    "1|\xC2\xA7"
                                    "2");
    const TreeScan scan{lineTemplate, false, 1};
    scan.Write(tree, database, quiet);
    QVERIFY(database.Close());
    m_walkFirst = ScanFixture::Contents(m_fx.path(u"walkfirst.txt"_s));
}

Outcome tst_TreeScan::Scan(const QStringList& extra) const {
    const QString output = m_fx.path(u"db.txt"_s);
    std::vector<std::string> args{"--template",
                                  "\xC2\xA7"
                                  "6\xC2\xA7"
                                  "7|\xC2\xA7"
                                  "1|\xC2\xA7"
                                  "2",
                                  "--output", QFile::encodeName(output).toStdString()};
    for (const auto& arg : extra) {
        args.push_back(arg.toStdString());
    }
    args.push_back(QFile::encodeName(m_tree).toStdString());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(args, out, err);
    return {status, ScanFixture::Contents(output), QByteArray::fromStdString(err.str())};
}

void tst_TreeScan::sameOutputOnAnyThreads_data() {
    QTest::addColumn<QStringList>("jobs");
    QTest::newRow("2 threads") << QStringList{u"--jobs"_s, u"2"_s};
    QTest::newRow("3 threads") << QStringList{u"--jobs"_s, u"3"_s};
    QTest::newRow("8 threads") << QStringList{u"--jobs"_s, u"8"_s};
    QTest::newRow("more threads than blocks") << QStringList{u"--jobs=64"_s};
    QTest::newRow("default") << QStringList{};
}

void tst_TreeScan::sameOutputOnAnyThreads() {
    QFETCH(QStringList, jobs);
    const Outcome outcome = Scan(jobs);
    QCOMPARE(outcome.status, m_oneThread.status);
    QCOMPARE(outcome.err, m_oneThread.err);
    QCOMPARE(outcome.database, m_oneThread.database);
    QCOMPARE(outcome.database, m_walkFirst);
}

void tst_TreeScan::readsBeforeTheWalkEnds_data() {
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("1 thread") << 1U;
    QTest::newRow("2 threads") << 2U; // 8 blocks in flight, fewer than the tree's 16
}

// The first line is on its way while directories are still to be listed.
void tst_TreeScan::readsBeforeTheWalkEnds() {
    QFETCH(unsigned, threads);
    DatabaseFile database;
    QVERIFY(database.Open(QFile::encodeName(m_fx.path(u"events.txt"_s)).toStdString(), false));
    const LineTemplate lineTemplate("\xC2\xA7"
                                    "2");
    Recorder recorder;
    const TreeScan scan{lineTemplate, false, threads};
    const auto result = scan.Run(QFile::encodeName(m_tree).toStdString(), database, recorder);
    QVERIFY(database.Close());
    QCOMPARE(result.files, 4153U);
    const auto firstFile =
        std::find_if(recorder.m_events.begin(), recorder.m_events.end(),
                     [](const std::string& e) { return e.starts_with("file "); });
    const auto lastDir = std::find_if(recorder.m_events.rbegin(), recorder.m_events.rend(),
                                      [](const std::string& e) { return e.starts_with("dir "); });
    QVERIFY(firstFile != recorder.m_events.end());
    QVERIFY(firstFile < lastDir.base() - 1);
}

std::pair<QByteArray, std::vector<std::string>> tst_TreeScan::Job(unsigned threads,
                                                                  bool countFirst) const {
    const QString output = m_fx.path(u"job.txt"_s);
    const ScanJob job{.database = QFile::encodeName(output).toStdString(),
                      .directory = QFile::encodeName(m_tree).toStdString(),
                      .templateText = "\xC2\xA7"
                                      "6\xC2\xA7"
                                      "7|\xC2\xA7"
                                      "1|\xC2\xA7"
                                      "2",
                      .threads = threads,
                      .countFirst = countFirst};
    Recorder recorder;
    const ScanJob::Result result = job.Run(recorder);
    if (result.outcome != ScanJob::Outcome::Written || result.scanned.files != 4153U) {
        return {};
    }
    return {ScanFixture::Contents(output), recorder.m_events};
}

void tst_TreeScan::walkedFirstGivesTheSameRun_data() {
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("1 thread") << 1U;
    QTest::newRow("2 threads") << 2U;
    QTest::newRow("3 threads") << 3U;
    QTest::newRow("8 threads") << 8U;
    QTest::newRow("more threads than blocks") << 64U;
}

// The window's road: the same lines, and the observer hears the same of the walk and of the
// files, each in the same order; only the two no longer interleave.
void tst_TreeScan::walkedFirstGivesTheSameRun() {
    QFETCH(unsigned, threads);
    const auto live = Job(1, false);
    const auto walked = Job(threads, true);
    QCOMPARE(live.first, m_oneThread.database);
    QCOMPARE(walked.first, m_oneThread.database);
    const auto ofTheWalk = [](const std::vector<std::string>& events, bool walk) {
        std::vector<std::string> picked;
        std::copy_if(events.begin(), events.end(), std::back_inserter(picked),
                     [&](const std::string& e) {
                         return (e.starts_with("dir ") || e.starts_with("unreadable dir ")) == walk;
                     });
        return picked;
    };
    QCOMPARE(ofTheWalk(walked.second, true), ofTheWalk(live.second, true));
    QCOMPARE(ofTheWalk(walked.second, false), ofTheWalk(live.second, false));
    QVERIFY(ofTheWalk(live.second, false).size() > 4153U); // the FIFOs are named too
}

void tst_TreeScan::coldFilesKeepTheListingOrder_data() {
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("1 thread") << 1U;
    QTest::newRow("3 threads") << 3U;
}

// Files made in the reverse of their names' order, so their inodes run against the listing,
// with their data dropped from memory so their reads wait on the disk together: the lines
// still come in the listing's order, every tag read.
void tst_TreeScan::coldFilesKeepTheListingOrder() {
    QFETCH(unsigned, threads);
    const QString dir = u"cold%1/"_s.arg(threads);
    QStringList made;
    for (int f = 599; f >= 0; --f) {
        made +=
            m_fx.File(dir + u"c%1.mp3"_s.arg(f, 3, 10, QLatin1Char('0')),
                      ScanFixture::Audio() + ScanFixture::Tag("C" + QByteArray::number(f), "A"));
    }
    // Written back once for all of them: only clean pages can be dropped.
    const int dirFd = ::open(QFile::encodeName(m_fx.path(dir)).constData(), O_RDONLY);
    QVERIFY(dirFd >= 0);
    QCOMPARE(::syncfs(dirFd), 0);
    ::close(dirFd);
    for (const QString& path : made) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
        ::close(fd);
    }
    QByteArray expected;
    for (int f = 0; f < 600; ++f) {
        expected += "C" + QByteArray::number(f) + "\r\n";
    }
    DatabaseFile database;
    QVERIFY(database.Open(QFile::encodeName(m_fx.path(u"cold.txt"_s)).toStdString(), false));
    ScanObserver quiet;
    const LineTemplate lineTemplate("\xC2\xA7"
                                    "2");
    const TreeScan scan{lineTemplate, false, threads};
    (void)scan.Run(QFile::encodeName(m_fx.path(dir)).toStdString(), database, quiet);
    QVERIFY(database.Close());
    QCOMPARE(ScanFixture::Contents(m_fx.path(u"cold.txt"_s)), expected);
}

QTEST_GUILESS_MAIN(tst_TreeScan)
#include "tst_TreeScan.moc"
