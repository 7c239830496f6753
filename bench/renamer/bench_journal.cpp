// What the undo journal costs: `quillet --recurse` over a generated tree of 10,000 tagged files
// in 100 directories, with the journal and with --no-journal, each on a fresh copy of the tree
// (the copying is not timed). With QUILLET_BEFORE naming another build of quillet, that one
// runs the same tree as a third figure. The undo of such a run is timed as well, and the tree
// must then be exactly the one the run began with, name for name and byte for byte.
#include "BenchTree.h"

#include <benchmark/benchmark.h>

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

void Rename(benchmark::State& state, const std::string& program, bool journal) {
    const auto& master = MasterTree();
    for (auto _ : state) {
        bench::TempTree copy("bench-journal");
        std::filesystem::copy(master, copy.root(), std::filesystem::copy_options::recursive);
        ::sync();
        std::vector<std::string> args{"--recurse", copy.root().string()};
        if (!journal) {
            args.insert(args.begin(), "--no-journal");
        }
        const auto start = std::chrono::steady_clock::now();
        const int status = Run(program, args);
        const auto end = std::chrono::steady_clock::now();
        if (status != 0) {
            state.SkipWithError("the renaming failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["files/s"] =
        benchmark::Counter(static_cast<double>(kDirs * kFilesPerDir * state.iterations()),
                           benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RecurseWithJournal(benchmark::State& state) {
    Rename(state, QUILLET_PATH, true);
}

void BM_RecurseWithoutJournal(benchmark::State& state) {
    Rename(state, QUILLET_PATH, false);
}

void BM_RecurseBefore(benchmark::State& state) {
    const char* before = std::getenv("QUILLET_BEFORE");
    if (before == nullptr) {
        state.SkipWithError("QUILLET_BEFORE names no quillet to compare with");
        return;
    }
    const auto& master = MasterTree();
    for (auto _ : state) {
        bench::TempTree copy("bench-journal");
        std::filesystem::copy(master, copy.root(), std::filesystem::copy_options::recursive);
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        const int status = Run(before, {"--recurse", copy.root().string()});
        const auto end = std::chrono::steady_clock::now();
        if (status != 0) {
            state.SkipWithError("the renaming failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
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

BENCHMARK(BM_RecurseWithoutJournal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_RecurseWithJournal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_RecurseBefore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_UndoTree)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_MAIN();
