// What the undo journal costs: `quillet --recurse` over a generated tree of 10,000 tagged files
// in 100 directories, with the journal against --no-journal, and against another build of
// quillet named by QUILLET_BEFORE (one from before the journal), each run on a fresh copy of
// the tree (the copying is not timed). The undo of such a run is timed as well, and the tree
// must then be exactly the one the run began with, name for name and byte for byte.
#include "BenchTree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kDirs = 100;
constexpr std::size_t kFilesPerDir = 100;

const std::filesystem::path& MasterTree() {
    static bench::TempTree tree("bench-journal-master");
    static const bool made = [] {
        bench::MakeTaggedTree(tree.root(), kDirs, kFilesPerDir);
        return true;
    }();
    (void)made;
    return tree.root();
}

// The journals of the runs, away from the user's own.
const std::filesystem::path& StateHome() {
    static bench::TempTree state("bench-journal-state");
    static const bool set = [] {
        ::setenv("XDG_STATE_HOME", state.root().c_str(), 1);
        return true;
    }();
    (void)set;
    return state.root();
}

int Run(std::string program, std::vector<std::string> args) {
    (void)StateHome();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{program.data()};
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file by its path below `root`, with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

// Seconds of one run of `program` with `options` on a fresh copy of the tree; negative when
// the run failed.
double TimedRun(const std::string& program, std::vector<std::string> options) {
    bench::TempTree copy("bench-journal");
    std::filesystem::copy(MasterTree(), copy.root(), std::filesystem::copy_options::recursive);
    ::sync();
    options.push_back("--recurse");
    options.push_back(copy.root().string());
    const auto start = std::chrono::steady_clock::now();
    const int status = Run(program, options);
    const auto end = std::chrono::steady_clock::now();
    return status == 0 ? std::chrono::duration<double>(end - start).count() : -1.0;
}

// Two commands in turn, A B B A ..., so that a drift of the machine's speed weighs on both
// alike; each figure is the median of its runs, and the iteration time is A's.
void Paired(benchmark::State& state, const std::string& programA,
            const std::vector<std::string>& optionsA, const std::string& programB,
            const std::vector<std::string>& optionsB) {
    std::vector<double> a;
    std::vector<double> b;
    bool aFirst = true;
    for (auto _ : state) {
        const double first = aFirst ? TimedRun(programA, optionsA) : TimedRun(programB, optionsB);
        const double second = aFirst ? TimedRun(programB, optionsB) : TimedRun(programA, optionsA);
        if (first < 0 || second < 0) {
            state.SkipWithError("the renaming failed");
            return;
        }
        a.push_back(aFirst ? first : second);
        b.push_back(aFirst ? second : first);
        aFirst = !aFirst;
        state.SetIterationTime(a.back());
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["A_ms"] = median(a) * 1000;
    state.counters["B_ms"] = median(b) * 1000;
    state.counters["A/B-1_%"] = (median(a) / median(b) - 1) * 100;
}

// A: with the journal; B: the same program without it.
void BM_JournalAgainstNone(benchmark::State& state) {
    Paired(state, QUILLET_PATH, {}, QUILLET_PATH, {"--no-journal"});
}

// A: with the journal; B: the build named by QUILLET_BEFORE, which knows no journal.
void BM_JournalAgainstBefore(benchmark::State& state) {
    const char* before = std::getenv("QUILLET_BEFORE");
    if (before == nullptr) {
        state.SkipWithError("QUILLET_BEFORE names no quillet to compare with");
        return;
    }
    Paired(state, QUILLET_PATH, {}, before, {});
}

void BM_UndoTree(benchmark::State& state) {
    const auto& master = MasterTree();
    const auto start = Contents(master);
    for (auto _ : state) {
        bench::TempTree copy("bench-journal");
        std::filesystem::copy(master, copy.root(), std::filesystem::copy_options::recursive);
        if (Run(QUILLET_PATH, {"--recurse", copy.root().string()}) != 0) {
            state.SkipWithError("the renaming failed");
            return;
        }
        ::sync();
        const auto begin = std::chrono::steady_clock::now();
        const int status = Run(QUILLET_PATH, {"--undo"});
        const auto end = std::chrono::steady_clock::now();
        if (status != 0 || Contents(copy.root()) != start) {
            state.SkipWithError("the undo did not restore the tree");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}

} // namespace

BENCHMARK(BM_JournalAgainstNone)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_JournalAgainstBefore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_UndoTree)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_MAIN();
