// Reads the tag of every file of a generated tree of 10,000 tagged files: the yardstick for the
// renamer's and the scanner's own walks.
#include "BenchTree.h"

#include "common/TagRecord.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Holds the generated files and a list of their paths made once in the constructor, so that
// walking the directories stays out of the timed loops.
class TaggedTree {
public:
    TaggedTree()
        : m_tree("bench-tags") {
        bench::MakeTaggedTree(m_tree.root(), 100, 100);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_tree.root())) {
            if (entry.is_regular_file()) {
                m_files.push_back(entry.path().string());
            }
        }
    }
    [[nodiscard]] const std::vector<std::string>& files() const { return m_files; }

private:
    bench::TempTree m_tree;
    std::vector<std::string> m_files;
};

// Built on the first call and shared by both benchmarks, which call it ahead of their timed loop,
// so making the files is not measured.
const TaggedTree& Tree() {
    static const TaggedTree tree;
    return tree;
}

// The count covers all iterations and kIsRate divides it by the elapsed time: 10,000 files over 50
// iterations in 2 s give 250,000 files/s.
void ReportRate(benchmark::State& state, std::size_t files) {
    state.counters["files/s"] =
        benchmark::Counter(static_cast<double>(files) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_ReadTagRecord(benchmark::State& state) {
    const auto& files = Tree().files();
    std::size_t found = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            found += common::ReadTagRecord(file).found ? 1 : 0;
        }
    }
    // Using the sum keeps the compiler from dropping the work that produced it.
    benchmark::DoNotOptimize(found);
    ReportRate(state, files.size());
}

// The floor: open, read the last 130 bytes, close, nothing else.
void BM_PlainLoop(benchmark::State& state) {
    const auto& files = Tree().files();
    char buffer[130];
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            const int fd = ::open(file.c_str(), O_RDONLY);
            // The seek returns the tail's offset from the start, which pread needs: 870 for a file
            // of 1,000 bytes.
            const off_t end = ::lseek(fd, -130, SEEK_END);
            bytes += static_cast<std::size_t>(::pread(fd, buffer, sizeof buffer, end));
            ::close(fd);
        }
    }
    benchmark::DoNotOptimize(bytes);
    ReportRate(state, files.size());
}

} // namespace

// Wall time, so that waiting on file reads counts too, not just CPU time.
BENCHMARK(BM_ReadTagRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
