// Files per second of a scan over generated trees of 10,000 and 100,000 tagged files: the
// command-line mode of dorvane on one thread and on every CPU it may use, beside a plain loop
// that only opens each file, reads its last 128 bytes and closes it, and beside
// `mp3info -p "%a - %t\n"` when that is installed. Every figure is the best of a few warm runs.
// Run it under `taskset -c 0,1` for a two-core machine.
#include "BenchTree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 5;

using Clock = std::chrono::steady_clock;

double BestSeconds(const std::function<bool()>& run) {
    double best = 1e300;
    for (int round = 0; round < kRounds + 1; ++round) {
        const auto start = Clock::now();
        if (!run()) {
            return -1;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (round > 0) { // the first round warms the cache
            best = std::min(best, seconds);
        }
    }
    return best;
}

// Runs a program with its output thrown away; true when it exits with 0.
bool Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        const auto end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool PlainLoop(const std::vector<std::string>& files) {
    char tail[128];
    std::size_t read = 0;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) {
            continue;
        }
        if (::lseek(fd, -128, SEEK_END) >= 0 && ::read(fd, tail, sizeof tail) == 128) {
            ++read;
        }
        ::close(fd);
    }
    return read == files.size();
}

unsigned Cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? unsigned(CPU_COUNT(&set)) : 1U;
}

void Row(const char* what, std::size_t files, double seconds, double plainSeconds) {
    if (seconds < 0) {
        std::printf("  %-34s failed\n", what);
        return;
    }
    std::printf("  %-34s %8.3f s %12.0f files/s %7.2fx the plain loop's time\n", what, seconds,
                double(files) / seconds, seconds / plainSeconds);
}

} // namespace

int main() {
    const std::string dorvane = DORVANE_PATH;
    const bool haveMp3info = OnPath("mp3info");
    std::printf("CPUs available: %u\n", Cpus());
    for (const std::size_t filesPerDir : {100UL, 1000UL}) {
        bench::TempTree tree("bench-scan");
        bench::MakeTaggedTree(tree.root(), 100, filesPerDir);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.root())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
        const std::string root = tree.root().string();
        const std::string database = root + "/../" + tree.root().filename().string() + ".txt";

        std::printf("\n%zu files in 100 directories\n", files.size());
        const double plain = BestSeconds([&] { return PlainLoop(files); });
        Row("plain loop (open, read 128, close)", files.size(), plain, plain);
        const double one = BestSeconds([&] {
            return Spawn({dorvane, "--jobs", "1", "--output", database, root});
        });
        Row("dorvane, 1 thread", files.size(), one, plain);
        const double all = BestSeconds([&] {
            return Spawn({dorvane, "--output", database, root});
        });
        const std::string allLabel = "dorvane, " + std::to_string(Cpus()) + " threads";
        Row(allLabel.c_str(), files.size(), all, plain);
        if (haveMp3info) {
            const double mp3info = BestSeconds([&] {
                return Spawn({"find", root, "-name", "*.mp3", "-exec", "mp3info", "-p", "%a - %t\n",
                              "{}", "+"});
            });
            Row("mp3info -p \"%a - %t\\n\" (find -exec +)", files.size(), mp3info, plain);
            std::printf("  dorvane on %u threads is %.2fx as fast as mp3info\n", Cpus(),
                        mp3info / all);
        } else {
            std::printf("  mp3info: not installed, row skipped\n");
        }
        std::filesystem::remove(database);
    }
    return 0;
}
