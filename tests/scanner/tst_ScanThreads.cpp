// The reading threads of a run in this process: their limit ahead of the writer, and their end
// when the database fails.
#include "ScanFixture.h"

#include "scanner/core/DatabaseFile.h"
#include "scanner/core/LineTemplate.h"
#include "scanner/core/ScanObserver.h"
#include "scanner/core/TreeScan.h"
#include "scanner/core/WalkedTree.h"

#include "common/File_IO.h"

#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned kWorkers = 2;
// More blocks than the workers may run ahead, so that they must wait for the writer.
constexpr std::size_t kFiles = (TreeScan::WindowBlocks(kWorkers) + 4) * TreeScan::kBlockFiles;

// Counts the tag reads of every thread.
std::atomic<std::size_t> g_reads{0};
std::mutex g_mutex;
std::condition_variable g_readsChanged;

void CountRead(int, const char*) {
    ++g_reads;
    g_readsChanged.notify_all();
}

// Holds the writer at the first file until the workers have read all they may read ahead.
class HoldingObserver : public ScanObserver {
public:
    std::size_t readsWhileHeld = 0;

    void FileReached(std::string_view) override {
        if (m_held) {
            return;
        }
        m_held = true;
        const std::size_t limit = TreeScan::WindowBlocks(kWorkers) * TreeScan::kBlockFiles;
        std::unique_lock lock(g_mutex);
        // A bound for a broken build only; a working one gets there at once.
        (void)g_readsChanged.wait_for(lock, std::chrono::seconds(60),
                                      [&] { return g_reads.load() >= limit; });
        readsWhileHeld = g_reads.load();
    }

private:
    bool m_held = false;
};

ssize_t FullDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

} // namespace

class tst_ScanThreads : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void workersStopAtTheWindowAndKeepTheOrder();
    void failedDatabaseEndsTheWorkers_data();
    void failedDatabaseEndsTheWorkers();

private:
    ScanFixture m_fx;
    QByteArray m_expected;
};

void tst_ScanThreads::initTestCase() {
    for (std::size_t i = 0; i < kFiles; ++i) {
        const QByteArray title = "T" + QByteArray::number(qulonglong(i));
        m_fx.File(u"tree/d%1/f%2.mp3"_s.arg(i / 1000).arg(i, 5, 10, QLatin1Char('0')),
                  ScanFixture::Audio(200) + ScanFixture::Tag(title, "A"));
        m_expected += "A - " + title + "\r\n";
    }
}

void tst_ScanThreads::cleanup() {
    common::SetBeforeTailOpenForTesting({});
    DatabaseFile::SetWriteForTesting(nullptr);
}

void tst_ScanThreads::workersStopAtTheWindowAndKeepTheOrder() {
    ScanObserver quiet;
    WalkedTree tree;
    tree.WalkDirs(QFile::encodeName(m_fx.path(u"tree"_s)).toStdString(), quiet);
    QCOMPARE(tree.FileTotal(), kFiles);

    g_reads = 0;
    common::SetBeforeTailOpenForTesting(CountRead);
    const LineTemplate lineTemplate("\u00A71 - \u00A72");
    const TreeScan scan{lineTemplate, false, kWorkers};
    DatabaseFile database;
    const QString path = m_fx.path(u"db.txt"_s);
    QVERIFY(database.Open(QFile::encodeName(path).toStdString(), false));
    HoldingObserver holding;
    scan.Write(tree, database, holding);
    QVERIFY(database.Close());

    // While the writer held its first block the workers read exactly as far as they may.
    QCOMPARE(holding.readsWhileHeld, TreeScan::WindowBlocks(kWorkers) * TreeScan::kBlockFiles);
    QCOMPARE(g_reads.load(), kFiles);
    QCOMPARE(ScanFixture::Contents(path), m_expected);
}

void tst_ScanThreads::failedDatabaseEndsTheWorkers_data() {
    QTest::addColumn<bool>("walkedFirst");
    QTest::newRow("walked tree") << true;
    QTest::newRow("live walk") << false;
}

void tst_ScanThreads::failedDatabaseEndsTheWorkers() {
    QFETCH(bool, walkedFirst);
    const QString path = m_fx.File(u"old.txt"_s, "the old database\r\n");
    const std::string root = QFile::encodeName(m_fx.path(u"tree"_s)).toStdString();
    ScanObserver quiet;
    WalkedTree tree;
    if (walkedFirst) {
        tree.WalkDirs(root, quiet);
    }
    g_reads = 0;
    common::SetBeforeTailOpenForTesting(CountRead);
    DatabaseFile::SetWriteForTesting(FullDisk);
    // Long lines fill the write buffer long before the tree ends.
    const LineTemplate lineTemplate(std::string(400, 'x') + "\u00A72");
    const TreeScan scan{lineTemplate, false, kWorkers};
    DatabaseFile database;
    QVERIFY(database.Open(QFile::encodeName(path).toStdString(), false));

    // Returns: no worker waits for ever.
    if (walkedFirst) {
        scan.Write(tree, database, quiet);
    } else {
        (void)scan.Run(root, database, quiet);
    }

    QVERIFY(database.Failed());
    QVERIFY(g_reads.load() < kFiles); // the run ended early
    QVERIFY(!database.Close());
    QCOMPARE(database.Error(), ENOSPC);
    QCOMPARE(ScanFixture::Contents(path), QByteArray("the old database\r\n"));
    // No new file left beside it.
    QCOMPARE(QDir(m_fx.root()).entryList({u".~*"_s}, QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(tst_ScanThreads)
#include "tst_ScanThreads.moc"
