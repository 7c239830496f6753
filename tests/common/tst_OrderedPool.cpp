/*
 * Sends 40 tasks through an ordered pool and checks that their results reach the delivery callback
 * in the order submitted, with one thread and with four. The data rows set the thread count and
 * what the submitting thread may do, and each task notes the thread it ran on. Both records are
 * compared only after Finish has returned and the pool has been destroyed.
 */
#include "common/OrderedPool.h"

#include <QTest>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(common::CallerTakes)

class tst_OrderedPool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderAndThreads_data();
    void orderAndThreads();
};

void tst_OrderedPool::orderAndThreads_data() {
    QTest::addColumn<unsigned>("threads");
    QTest::addColumn<common::CallerTakes>("callerTakes");
    QTest::addColumn<bool>("callerMayRun");
    QTest::newRow("one thread") << 1U << common::CallerTakes::Tasks << true;
    QTest::newRow("one thread, caller only delivers") << 1U << common::CallerTakes::No << true;
    QTest::newRow("four, caller takes") << 4U << common::CallerTakes::Tasks << true;
    // The one row that forbids the caller to run tasks: with a single thread it may run them even
    // under No.
    QTest::newRow("four, caller only delivers") << 4U << common::CallerTakes::No << false;
}

// The results come back in the order given whoever ran them, and a caller that only delivers
// runs none of them even while it waits on every one.
void tst_OrderedPool::orderAndThreads() {
    QFETCH(unsigned, threads);
    QFETCH(common::CallerTakes, callerTakes);
    QFETCH(bool, callerMayRun);
    const auto caller = std::this_thread::get_id();
    // Guards ranOn, which tasks on several threads append to.
    std::mutex mutex;
    std::vector<std::thread::id> ranOn;
    std::vector<int> delivered;
    {
        common::OrderedPool<int> pool(
            threads, 2, [&](int& result) { delivered.push_back(result); }, {}, callerTakes);
        for (int i = 0; i < 40; ++i) {
            // i is copied because the loop may move on before the task runs.
            QVERIFY(pool.Submit([&, i] {
                const std::lock_guard lock(mutex);
                ranOn.push_back(std::this_thread::get_id());
                return i;
            }));
        }
        QVERIFY(pool.Finish());
    }
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i) {
        expected[static_cast<std::size_t>(i)] = i;
    }
    QCOMPARE(delivered, expected);
    QCOMPARE(ranOn.size(), std::size_t{40});
    if (!callerMayRun) {
        QCOMPARE(std::count(ranOn.begin(), ranOn.end(), caller), 0);
    }
}

QTEST_GUILESS_MAIN(tst_OrderedPool)
#include "tst_OrderedPool.moc"
