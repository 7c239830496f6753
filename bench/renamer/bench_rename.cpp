// Renames a generated tree of 10,000 tagged files in 100 directories to "artist - title.mp3"
// (BENCH_RENAME_DIRS=1000 for 100,000 files): through quillet's command-line mode, with its undo
// journal, and through the plainest C loop that does the same job (read the last 130 bytes,
// build the name, renameat2) as the yardstick, on 1, 4 and 8 threads. BENCH_RENAME_BEFORE names
// an older quillet build, timed beside it. Each run works on a fresh copy of the tree; the
// copying is not timed. For paired figures run it with --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true.
#include "BenchTree.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kFilesPerDir = 100;

std::size_t Dirs() {
    static const std::size_t dirs = [] {
        const char* env = std::getenv("BENCH_RENAME_DIRS");
        return env != nullptr ? std::strtoul(env, nullptr, 10) : 100UL;
    }();
    return dirs;
}

const std::filesystem::path& MasterTree() {
    static bench::TempTree tree("bench-rename-master");
    static const bool made = [] {
        bench::MakeTaggedTree(tree.root(), Dirs(), kFilesPerDir);
        return true;
    }();
    (void)made;
    return tree.root();
}

std::string Trimmed(const char* field, std::size_t length) {
    std::size_t n = strnlen(field, length);
    while (n > 0 && field[n - 1] == ' ') {
        --n;
    }
    return std::string(field, n);
}

// The plain renames of one directory.
std::size_t RenameDirectory(const std::string& dir) {
    std::size_t renamed = 0;
    DIR* sub = ::opendir(dir.c_str());
    while (const dirent* f = ::readdir(sub)) {
        const std::size_t len = std::strlen(f->d_name);
        if (len < 4 || strcasecmp(f->d_name + len - 4, ".mp3") != 0) {
            continue;
        }
        const std::string path = dir + f->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY);
        struct stat st {};
        char tail[131] = {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < 130 ||
            ::pread(fd, tail, 130, st.st_size - 130) != 130) {
            if (fd >= 0) {
                ::close(fd);
            }
            continue;
        }
        ::close(fd);
        const char* tag = static_cast<const char*>(memmem(tail, 130, "TAG", 3));
        if (tag == nullptr || tag + 63 > tail + 130) {
            continue;
        }
        const std::string name = Trimmed(tag + 33, 30) + " - " + Trimmed(tag + 3, 30) + ".mp3";
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, (dir + name).c_str(), RENAME_NOREPLACE) ==
            0) {
            ++renamed;
        }
    }
    ::closedir(sub);
    return renamed;
}

// The directories below `root` are shared out among `threads`, one directory at a time.
std::size_t PlainLoop(const std::string& root, unsigned threads) {
    std::vector<std::string> dirs;
    DIR* top = ::opendir(root.c_str());
    while (const dirent* d = ::readdir(top)) {
        if (d->d_name[0] != '.') {
            dirs.push_back(root + '/' + d->d_name + '/');
        }
    }
    ::closedir(top);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> renamed{0};
    auto work = [&] {
        for (std::size_t i = next++; i < dirs.size(); i = next++) {
            renamed += RenameDirectory(dirs[i]);
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) {
            pool.emplace_back(work);
        }
        work();
    }
    return renamed;
}

int RunQuillet(const std::string& program, const std::string& root, unsigned jobs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string recurse = "--recurse";
    std::string dir = root;
    std::string jobsArg = "--jobs=" + std::to_string(jobs);
    std::string path = program;
    char* argv[] = {path.data(), recurse.data(), jobsArg.data(), dir.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <typename Rename>
void RenameFreshCopies(benchmark::State& state, Rename rename) {
    const auto& master = MasterTree();
    for (auto _ : state) {
        bench::TempTree copy("bench-rename");
        std::filesystem::copy(master, copy.root(), std::filesystem::copy_options::recursive);
        // Writing the copy back must not weigh on the timed renames.
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = rename(copy.root().string());
        const auto end = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("the renaming failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["files/s"] =
        benchmark::Counter(static_cast<double>(Dirs() * kFilesPerDir * state.iterations()),
                           benchmark::Counter::kIsIterationInvariantRate);
}

// The argument is the number of threads.
void BM_PlainLoop(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    RenameFreshCopies(state, [threads](const std::string& root) {
        return PlainLoop(root, threads) == Dirs() * kFilesPerDir;
    });
}

void BM_QuilletCommandLine(benchmark::State& state) {
    const auto jobs = static_cast<unsigned>(state.range(0));
    RenameFreshCopies(state, [jobs](const std::string& root) {
        return RunQuillet(QUILLET_PATH, root, jobs) == 0;
    });
}

void BM_QuilletBefore(benchmark::State& state) {
    const char* before = std::getenv("BENCH_RENAME_BEFORE");
    if (before == nullptr) {
        state.SkipWithError("BENCH_RENAME_BEFORE names no older build");
        return;
    }
    const auto jobs = static_cast<unsigned>(state.range(0));
    RenameFreshCopies(state, [before, jobs](const std::string& root) {
        return RunQuillet(before, root, jobs) == 0;
    });
}

// The start of a command line: quillet loads no Qt, so it should start like dorvane.
void SpawnHelp(benchmark::State& state, const char* path) {
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = path;
        std::string help = "--help";
        char* argv[] = {program.data(), help.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}

void BM_QuilletHelp(benchmark::State& state) {
    SpawnHelp(state, QUILLET_PATH);
}
void BM_DorvaneHelp(benchmark::State& state) {
    SpawnHelp(state, DORVANE_PATH);
}

} // namespace

BENCHMARK(BM_PlainLoop)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8);
BENCHMARK(BM_QuilletCommandLine)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8);
BENCHMARK(BM_QuilletBefore)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8);
BENCHMARK(BM_QuilletHelp)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_DorvaneHelp)->Unit(benchmark::kMillisecond)->Iterations(100);
// quillet keeps an undo journal of every run: in a directory of the bench's own, never the
// user's.
int main(int argc, char** argv) {
    const bench::TempTree state("bench-rename-state");
    ::setenv("XDG_STATE_HOME", state.root().c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
