// Adding a whole tree of MP3 files, and loading and saving a playlist file, at 32,767 and at
// 200,000 entries (the tree in 1,000 directories, the disk cache warm after the first run).
#include "BenchTree.h"

#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/O_S_File.h"
#include "player/playlist/TreeSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kDirectories = 1000;

// Empty files are enough: the walk reads names, never contents.
const bench::TempTree& Tree(int files) {
    // Lives until the program exits, so each size is built once even though the library may call a
    // benchmark function several times while it settles on an iteration count. The directories are
    // removed when the map is destroyed.
    static std::map<int, std::unique_ptr<bench::TempTree>> trees;
    // operator[] inserts a null pointer for a size not seen before, and that null is the sign that
    // the tree is still to be built.
    auto& tree = trees[files];
    if (!tree) {
        tree = std::make_unique<bench::TempTree>("bench-playlist-tree");
        for (int d = 0; d < kDirectories; ++d) {
            const auto dir = tree->root() / ("Album " + std::to_string(d));
            std::filesystem::create_directories(dir);
            // Directory d gets the files whose number leaves remainder d when divided by 1,000.
            // With 32,767 files, directories 0 to 766 hold 33 each and the other 233 hold 32.
            for (int f = d; f < files; f += kDirectories) {
                const auto file = dir / ("Track " + std::to_string(f) + ".mp3");
                const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                // A file that cannot be created is passed over here; AddTree notices it through
                // its count check.
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        }
    }
    return *tree;
}

// The high-water mark of the process's resident memory, in kilobytes on Linux. It never falls, so
// a difference of two readings shows only growth beyond the earlier peak.
long PeakKilobytes() {
    rusage usage{};
    (void)getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Makes paths as text only, with no files behind them. Entry 1234 is "Album 234/Track 1234.mp3",
// the same spread over 1,000 albums that Tree uses.
QStringList Entries(int count) {
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        entries << QStringLiteral("/home/user/Music/Album %1/Track %2.mp3").arg(i % 1000).arg(i);
    }
    return entries;
}

void AddTree(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // Asking for the tree here keeps its construction out of the timed loop.
    const QString root = QString::fromStdString(Tree(count).root().string());
    for (auto _ : state) {
        // A new model in each iteration makes the append start from an empty list; its
        // construction and destruction are part of the time.
        PlaylistModel model;
        const TreeSearch::Found found = TreeSearch::CollectMp3Files(root);
        model.AppendAll(found.files);
        if (model.Count() != count) {
            state.SkipWithError("the walk missed files");
        }
    }
    state.counters["entries"] = count;
}

void SavePlaylist(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // Removed with its playlist file when the function returns, on the early exits as well.
    bench::TempTree dir("bench-playlist-save");
    const QString path = QString::fromStdString((dir.root() / "list.pl3").string());
    PlaylistModel model;
    model.SetTexts(Entries(count));
    for (auto _ : state) {
        // Texts() is called inside the loop, so fetching the list from the model counts towards
        // the save. Each iteration writes to the same path.
        if (!O_S_File::WritePlaylist(path, model.Texts())) {
            state.SkipWithError("the save failed");
        }
    }
    state.counters["entries"] = count;
}

void LoadPlaylist(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    bench::TempTree dir("bench-playlist-load");
    const QString path = QString::fromStdString((dir.root() / "list.pl3").string());
    // Written once before the loop, so that only reading the file and filling the model are timed.
    if (!O_S_File::WritePlaylist(path, Entries(count))) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        PlaylistModel model;
        const std::optional<QStringList> entries = O_S_File::ReadPlaylist(path);
        if (!entries) {
            state.SkipWithError("the load failed");
            return;
        }
        model.SetTexts(*entries);
    }
    state.counters["entries"] = count;
}

// A playlist of record length 1: 20 million one-byte entries in a 20 MB file. The peak memory of
// the process (run this one alone: --benchmark_filter=OneByte) against the file's size.
void LoadOneByteRecords(benchmark::State& state) {
    const auto count = static_cast<qsizetype>(state.range(0));
    bench::TempTree dir("bench-playlist-one-byte");
    const QString path = QString::fromStdString((dir.root() / "one.pl3").string());
    // These five bytes are the header and each later byte is one entry, so 20,000,000 entries make
    // a file of 20,000,005 bytes.
    QByteArray bytes = " 1   ";
    bytes.reserve(bytes.size() + count);
    for (qsizetype i = 0; i < count; ++i) {
        bytes += static_cast<char>('a' + i % 26);
    }
    QFile file(path);
    // A short write counts as a failure too, since a truncated file would hold fewer entries than
    // count.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    // Closing flushes what QFile still buffers; ReadPlaylist opens the path on its own and could
    // otherwise find the file incomplete.
    file.close();
    // Taken after the bytes were built, so their buffer is already in this baseline and the growth
    // reported below comes from the loading.
    const long before = PeakKilobytes();
    for (auto _ : state) {
        PlaylistModel model;
        const std::optional<QStringList> entries = O_S_File::ReadPlaylist(path);
        // Checking the size as well as the result catches a reader that returns a list with
        // entries missing or merged.
        if (!entries || entries->size() != count) {
            state.SkipWithError("the load failed");
            return;
        }
        model.SetTexts(*entries);
    }
    state.counters["entries"] = static_cast<double>(count);
    state.counters["file MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["peak MB"] = static_cast<double>(PeakKilobytes()) / 1e3;
    state.counters["peak growth MB"] = static_cast<double>(PeakKilobytes() - before) / 1e3;
}

} // namespace

// One iteration is enough for a peak that can only rise. Benchmarks run in the order of
// registration by default, so this one comes before the others can raise the high-water mark.
BENCHMARK(LoadOneByteRecords)->Arg(20'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AddTree)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePlaylist)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPlaylist)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
