// A scan over generated trees of 100,000 and 300,000 tagged files (BENCH_SCAN_FILES overrides the
// sizes, e.g. "1000000"): dorvane's command line at 1, 2, 4 and 8 threads and at its default,
// each paired with a plain loop on as many threads that only opens each file of a list made
// beforehand, reads its last 128 bytes and closes it. Rounds alternate the two; the ratios are
// medians of the paired rounds, for wall time and for CPU time. Run it under `taskset -c 0,1` for a
// two-core machine; with BENCH_SCAN_KNEE set it also times dorvane alone from 1 thread to twice
// the CPUs. (Peak memory is measured with /usr/bin/time -f %M instead: a spawned child's
// ru_maxrss counts the pages of this process, which holds the list of every file.) Last, the
// tag sources against each other on files with both tags.
#include "BenchTree.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

} // namespace

int main() {
    const std::string dorvane = DORVANE_PATH;
    std::vector<std::size_t> sizes{100000, 300000};
    if (const char* env = std::getenv("BENCH_SCAN_FILES")) {
        sizes = {std::strtoul(env, nullptr, 10)};
    }
    std::printf("CPUs available: %u\n", Cpus());
    for (const std::size_t total : sizes) {
        constexpr std::size_t kFilesPerDir = 1000;
        bench::TempTree tree("bench-scan");
        bench::MakeTaggedTree(tree.root(), total / kFilesPerDir, kFilesPerDir);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.root())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
        const std::string root = tree.root().string();
        const std::string database = root + "/../" + tree.root().filename().string() + ".txt";

        std::printf("\n%zu files in %zu directories (median of %d paired rounds)\n", files.size(),
                    total / kFilesPerDir, kRounds);
        std::printf("  %-8s %10s %10s %8s %10s %10s %8s\n", "threads", "loop s", "dorvane s",
                    "ratio", "loop CPU", "dorv CPU", "ratio");
        std::vector<unsigned> counts{1, 2, 4, 8};
        counts.push_back(0); // dorvane's default, against the loop on as many threads
        for (const unsigned threads : counts) {
            const unsigned loopThreads = threads != 0 ? threads : std::min(Cpus(), 16U);
            std::vector<std::string> argv{dorvane, "--output", database, root};
            if (threads != 0) {
                argv.insert(argv.begin() + 1, {"--jobs", std::to_string(threads)});
            }
            std::vector<double> loopWall, loopCpu, wall, cpu, wallRatio, cpuRatio;
            bool ok = true;
            for (int round = 0; round < kRounds + 1 && ok; ++round) {
                Sample loop, run;
                ok = PlainLoop(files, loopThreads, loop) && Spawn(argv, run);
                if (round == 0) {
                    continue; // warms the cache
                }
                loopWall.push_back(loop.wall);
                loopCpu.push_back(loop.cpu);
                wall.push_back(run.wall);
                cpu.push_back(run.cpu);
                wallRatio.push_back(run.wall / loop.wall);
                cpuRatio.push_back(run.cpu / loop.cpu);
            }
            const std::string label = threads != 0 ? std::to_string(threads)
                                                   : "default(" + std::to_string(loopThreads) + ")";
            if (!ok) {
                std::printf("  %-8s failed\n", label.c_str());
                continue;
            }
            std::printf("  %-8s %10.3f %10.3f %7.2fx %10.3f %10.3f %7.2fx\n", label.c_str(),
                        Median(loopWall), Median(wall), Median(wallRatio), Median(loopCpu),
                        Median(cpu), Median(cpuRatio));
        }
        if (std::getenv("BENCH_SCAN_KNEE") != nullptr) {
            PrintKnee(dorvane, root, database);
        }
        std::filesystem::remove(database);
    }
    PrintTagSources(dorvane, sizes.front());
    return 0;
}
