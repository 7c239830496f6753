// A scan over generated trees of 10,000, 100,000 and 300,000 tagged files (BENCH_SCAN_FILES
// overrides the sizes, e.g. "1000000"): dorvane's command line at 1, 2, 4 and 8 threads and at
// its default, each paired with a plain loop on as many threads that only opens each file of a
// list made beforehand, reads its last 128 bytes and closes it. Rounds alternate the two; the
// ratios are medians of the paired rounds, for wall time and for CPU time. Run it under
// `taskset -c 0,1` for a two-core machine; with BENCH_SCAN_KNEE set it also times dorvane alone
// from 1 thread to twice the CPUs. BENCH_SCAN_BEFORE names an older dorvane build, timed in the
// same rounds for a before and after.
//
// Cold rows (trees of 100,000 to 999,999 files): before every run each file's data is dropped
// from the page cache with posix_fadvise(POSIX_FADV_DONTNEED), which needs no root (`vmtouch -e`
// does the same from outside); the directories and inodes stay cached. BENCH_SCAN_MILLION adds a
// warm tree of 1,000,000 files, its default row with the all-core bound beside it: the CPU
// seconds of a one-thread run spread over every core. (Peak memory is measured with /usr/bin/time
// -f %M instead: a spawned child's ru_maxrss counts the pages of this process, which holds the list
// of every file.) Last, the tag sources against each other on files with both tags.
#include "BenchTree.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 7;

using Clock = std::chrono::steady_clock;

struct Sample {
    double wall = 0;
    double cpu = 0;
};

double Seconds(const timeval& tv) {
    return double(tv.tv_sec) + double(tv.tv_usec) / 1e6;
}

// Runs a program with its output thrown away.
bool Spawn(const std::vector<std::string>& argv, Sample& sample) {
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    const bool ok = rc == 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    sample.wall = std::chrono::duration<double>(Clock::now() - start).count();
    sample.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return ok;
}

// The floor: open, pread 128, close for each file of the list, spread over `threads`.
bool PlainLoop(const std::vector<std::string>& files, unsigned threads, Sample& sample) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = Clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> read{0};
    auto work = [&] {
        char tail[128];
        constexpr std::size_t kChunk = 256;
        for (;;) {
            const std::size_t from = next.fetch_add(kChunk);
            if (from >= files.size()) {
                return;
            }
            for (std::size_t i = from; i < std::min(from + kChunk, files.size()); ++i) {
                const int fd = ::open(files[i].c_str(), O_RDONLY);
                if (fd < 0) {
                    continue;
                }
                struct stat st {};
                if (::fstat(fd, &st) == 0 &&
                    ::pread(fd, tail, sizeof tail, st.st_size - 128) == 128) {
                    ++read;
                }
                ::close(fd);
            }
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) {
            pool.emplace_back(work);
        }
        work();
    }
    sample.wall = std::chrono::duration<double>(Clock::now() - start).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    sample.cpu = Seconds(after.ru_utime) - Seconds(before.ru_utime) + Seconds(after.ru_stime) -
                 Seconds(before.ru_stime);
    return read == files.size();
}

// Drops the data of every file from the page cache; the files were written and synced before.
void Evict(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd >= 0) {
            (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

unsigned Cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? unsigned(CPU_COUNT(&set)) : 1U;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Where more threads stop giving time back: dorvane alone at thread counts up to twice the
// CPUs, the counts taken in turns within each round.
void PrintKnee(const std::string& dorvane, const std::string& root, const std::string& database) {
    std::vector<unsigned> counts;
    for (unsigned threads = 1; threads <= 2 * Cpus(); threads += threads < 4 ? 1 : 2) {
        counts.push_back(threads);
    }
    std::vector<std::vector<double>> wall(counts.size()), cpu(counts.size());
    for (int round = 0; round < kRounds + 1; ++round) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            Sample run;
            if (!Spawn({dorvane, "--jobs", std::to_string(counts[i]), "--output", database, root},
                       run)) {
                std::printf("  dorvane --jobs %u failed\n", counts[i]);
                return;
            }
            if (round != 0) {
                wall[i].push_back(run.wall);
                cpu[i].push_back(run.cpu);
            }
        }
    }
    std::printf("  the knee (median of %d rounds):\n  %-8s %10s %10s\n", kRounds, "threads",
                "dorvane s", "CPU s");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::printf("  %-8u %10.3f %10.3f\n", counts[i], Median(wall[i]), Median(cpu[i]));
    }
}

// The tag sources at the same thread counts on a tree whose files hold both tags: ID3v1 only
// reads the tail, ID3v2 reads the start as well and parses it. Rounds alternate the sources.
void PrintTagSources(const std::string& dorvane, std::size_t total) {
    constexpr std::size_t kFilesPerDir = 1000;
    bench::TempTree tree("bench-scan-tags");
    bench::MakeTaggedTree(tree.root(), total / kFilesPerDir, kFilesPerDir, true);
    const std::string root = tree.root().string();
    const std::string database = root + "/../" + tree.root().filename().string() + ".txt";
    std::printf("\n%zu files with ID3v2 and ID3v1 tags, by tag source (median of %d rounds)\n",
                total, kRounds);
    std::printf("  %-12s %10s %10s %10s %8s %8s\n", "threads", "id3v1 s", "id3v2 s", "any s",
                "v2/v1", "any/v1");
    for (const unsigned threads : {1U, 4U, std::min(Cpus(), 16U)}) {
        std::vector<double> wall[3], ratio[2];
        bool ok = true;
        for (int round = 0; round < kRounds + 1 && ok; ++round) {
            Sample runs[3];
            int i = 0;
            for (const char* source : {"id3v1", "id3v2", "any"}) {
                ok = ok && Spawn({dorvane, "--jobs", std::to_string(threads), "--tags", source,
                                  "--output", database, root},
                                 runs[i++]);
            }
            if (round == 0) {
                continue; // warms the cache
            }
            for (int s = 0; s < 3; ++s) {
                wall[s].push_back(runs[s].wall);
            }
            ratio[0].push_back(runs[1].wall / runs[0].wall);
            ratio[1].push_back(runs[2].wall / runs[0].wall);
        }
        if (!ok) {
            std::printf("  %-12u failed\n", threads);
            continue;
        }
        std::printf("  %-12u %10.3f %10.3f %10.3f %7.2fx %7.2fx\n", threads, Median(wall[0]),
                    Median(wall[1]), Median(wall[2]), Median(ratio[0]), Median(ratio[1]));
    }
    std::filesystem::remove(database);
}

struct Tree {
    bench::TempTree dir{"bench-scan"};
    std::vector<std::string> files;
    std::string root;
    std::string database;

    explicit Tree(std::size_t total) {
        const std::size_t perDir = std::min<std::size_t>(total, 1000);
        bench::MakeTaggedTree(dir.root(), total / perDir, perDir);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.root())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
        root = dir.root().string();
        database = root + "/../" + dir.root().filename().string() + ".txt";
        ::sync(); // dirty pages cannot be evicted
    }
    ~Tree() { std::filesystem::remove(database); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
};

std::vector<std::string> DorvaneArgs(const std::string& dorvane, unsigned threads,
                                     const Tree& tree) {
    std::vector<std::string> argv{dorvane, "--output", tree.database, tree.root};
    if (threads != 0) {
        argv.insert(argv.begin() + 1, {"--jobs", std::to_string(threads)});
    }
    return argv;
}

std::string Label(unsigned threads) {
    return threads != 0 ? std::to_string(threads)
                        : "default(" + std::to_string(std::min(Cpus(), 16U)) + ")";
}

std::string LoadAverage() {
    double load[3] = {};
    return ::getloadavg(load, 3) == 3 ? std::to_string(load[0]).substr(0, 5) : "?";
}

// The warm rows: the loop and dorvane (and the older build) in turns, the first round warming.
void WarmRows(const std::string& dorvane, const char* before, const Tree& tree) {
    std::printf("  %-11s %9s %9s %7s %9s %9s %7s", "threads", "loop s", "dorvane s", "ratio",
                "loop CPU", "dorv CPU", "ratio");
    if (before != nullptr) {
        std::printf(" %9s %7s", "before s", "aft/bef");
    }
    std::printf(" %6s\n", "load");
    // A million files take seconds on one thread: that row is the bound's.
    const std::vector<unsigned> counts = tree.files.size() >= 1000000
                                             ? std::vector<unsigned>{0U}
                                             : std::vector<unsigned>{1U, 2U, 4U, 8U, 0U};
    for (const unsigned threads : counts) {
        const unsigned loopThreads = threads != 0 ? threads : std::min(Cpus(), 16U);
        std::vector<double> loopWall, loopCpu, wall, cpu, wallRatio, cpuRatio, old, oldRatio;
        bool ok = true;
        for (int round = 0; round < kRounds + 1 && ok; ++round) {
            Sample loop, run, previous;
            ok = PlainLoop(tree.files, loopThreads, loop) &&
                 Spawn(DorvaneArgs(dorvane, threads, tree), run) &&
                 (before == nullptr || Spawn(DorvaneArgs(before, threads, tree), previous));
            if (round == 0) {
                continue; // warms the cache
            }
            loopWall.push_back(loop.wall);
            loopCpu.push_back(loop.cpu);
            wall.push_back(run.wall);
            cpu.push_back(run.cpu);
            wallRatio.push_back(run.wall / loop.wall);
            cpuRatio.push_back(run.cpu / loop.cpu);
            old.push_back(previous.wall);
            oldRatio.push_back(before != nullptr ? run.wall / previous.wall : 0);
        }
        if (!ok) {
            std::printf("  %-11s failed\n", Label(threads).c_str());
            continue;
        }
        std::printf("  %-11s %9.3f %9.3f %6.2fx %9.3f %9.3f %6.2fx", Label(threads).c_str(),
                    Median(loopWall), Median(wall), Median(wallRatio), Median(loopCpu), Median(cpu),
                    Median(cpuRatio));
        if (before != nullptr) {
            std::printf(" %9.3f %6.2fx", Median(old), Median(oldRatio));
        }
        std::printf(" %6s\n", LoadAverage().c_str());
    }
}

// The cold rows: every run starts with the files' data evicted. The loops at 1 thread (with
// BENCH_SCAN_COLD_ONE), at the CPUs and at 64 threads against dorvane's default and 64.
void ColdRows(const std::string& dorvane, const char* before, const Tree& tree) {
    constexpr int kColdRounds = 5;
    std::vector<unsigned> loops{std::min(Cpus(), 16U), 64};
    if (std::getenv("BENCH_SCAN_COLD_ONE") != nullptr) {
        loops.insert(loops.begin(), 1);
    }
    struct Column {
        std::string label;
        std::function<bool(Sample&)> run;
        std::vector<double> wall;
    };
    std::vector<Column> columns;
    for (const unsigned threads : loops) {
        columns.push_back(
            {"loop " + std::to_string(threads),
             [&tree, threads](Sample& s) { return PlainLoop(tree.files, threads, s); },
             {}});
    }
    for (const unsigned threads : {0U, 64U}) {
        columns.push_back(
            {"dorvane " + Label(threads),
             [&, threads](Sample& s) { return Spawn(DorvaneArgs(dorvane, threads, tree), s); },
             {}});
        if (before != nullptr) {
            columns.push_back(
                {"before " + Label(threads),
                 [&, threads](Sample& s) { return Spawn(DorvaneArgs(before, threads, tree), s); },
                 {}});
        }
    }
    std::vector<double> bestLoop, defaultRatio;
    for (int round = 0; round < kColdRounds; ++round) {
        double best = 1e9;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            Evict(tree.files);
            Sample sample;
            if (!columns[c].run(sample)) {
                std::printf("  cold %s failed\n", columns[c].label.c_str());
                return;
            }
            columns[c].wall.push_back(sample.wall);
            if (c < loops.size()) {
                best = std::min(best, sample.wall);
            } else if (c == loops.size()) {
                defaultRatio.push_back(sample.wall / best);
            }
        }
        bestLoop.push_back(best);
    }
    std::printf("  cold, data evicted before each run (posix_fadvise DONTNEED; median of %d):\n",
                kColdRounds);
    for (const auto& column : columns) {
        std::printf("  %-22s %9.3f s\n", column.label.c_str(), Median(column.wall));
    }
    std::printf("  dorvane's default / the best loop: %.2fx (load %s)\n", Median(defaultRatio),
                LoadAverage().c_str());
}

// The all-core bound: the CPU seconds of a one-thread run over every core, beside the default.
void BoundRow(const std::string& dorvane, const char* before, const Tree& tree) {
    std::vector<double> oneCpu, wall, old;
    for (int round = 0; round < kRounds + 1; ++round) {
        Sample one, run, previous;
        if (!Spawn(DorvaneArgs(dorvane, 1, tree), one) ||
            !Spawn(DorvaneArgs(dorvane, 0, tree), run) ||
            (before != nullptr && !Spawn(DorvaneArgs(before, 0, tree), previous))) {
            std::printf("  the bound's runs failed\n");
            return;
        }
        if (round != 0) {
            oneCpu.push_back(one.cpu);
            wall.push_back(run.wall);
            old.push_back(previous.wall);
        }
    }
    const double bound = Median(oneCpu) / Cpus();
    std::printf("  all-core bound %.3f s (one thread's %.3f CPU s / %u); default %.3f s = %.2fx",
                bound, Median(oneCpu), Cpus(), Median(wall), Median(wall) / bound);
    if (before != nullptr) {
        std::printf(", before %.3f s = %.2fx", Median(old), Median(old) / bound);
    }
    std::printf(" (load %s)\n", LoadAverage().c_str());
}

} // namespace

int main() {
    const std::string dorvane = DORVANE_PATH;
    const char* before = std::getenv("BENCH_SCAN_BEFORE");
    std::vector<std::size_t> sizes{10000, 100000, 300000};
    if (const char* env = std::getenv("BENCH_SCAN_FILES")) {
        sizes = {std::strtoul(env, nullptr, 10)};
    }
    if (std::getenv("BENCH_SCAN_MILLION") != nullptr) {
        sizes.push_back(1000000);
    }
    std::printf("CPUs available: %u\n", Cpus());
    for (const std::size_t total : sizes) {
        const Tree tree(total);
        std::printf("\n%zu files (median of %d paired rounds)\n", tree.files.size(), kRounds);
        WarmRows(dorvane, before, tree);
        if (total >= 100000 && total < 1000000 && std::getenv("BENCH_SCAN_NO_COLD") == nullptr) {
            ColdRows(dorvane, before, tree);
        }
        if (total >= 1000000) {
            BoundRow(dorvane, before, tree);
        }
        if (std::getenv("BENCH_SCAN_KNEE") != nullptr) {
            PrintKnee(dorvane, tree.root, tree.database);
        }
    }
    PrintTagSources(dorvane, sizes.front());
    return 0;
}
