// Reads the tag of every file of a generated tree of 10,000 tagged files: the yardstick for the
// renamer's and the scanner's own walks.
#include "BenchTree.h"

#include "common/TagRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_ReadTagRecord(benchmark::State& state) {
    bench::TempTree tree("bench-tags");
    bench::MakeTaggedTree(tree.root(), 100, 100);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.root())) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().string());
        }
    }
    std::size_t found = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            found += common::ReadTagRecord(file).found ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["files/s"] = benchmark::Counter(static_cast<double>(files.size()) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ReadTagRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
