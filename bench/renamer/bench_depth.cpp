// The cost of a tree's depth: 20,000 tagged files in a chain of 10 directories and in a chain
// of 2,000, each walked by `quillet --dry-run --recurse` and `dorvane --jobs 1`. With the
// directories opened through descriptors the time per file should not depend on the depth.
// Usage: bench_depth [QUILLET DORVANE]  (defaults: the programs of this build)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kFiles = 20'000;
constexpr int kRuns = 5;

// Appends rather than `"literal" + std::string`: GCC 12 at -O3 warns (-Wrestrict) about that
// operator's inlined copy.
std::string Joined(const char* head, int n, const char* tail = "") {
    std::string text = head;
    text += std::to_string(n);
    text += tail;
    return text;
}

// The ID3v1 record: 128 bytes from "TAG", title at 3 and artist at 33, the rest spaces.
std::string Tag(int n) {
    std::string record(128, ' ');
    const std::string title = Joined("Title ", n);
    record.replace(0, 3, "TAG");
    record.replace(3, title.size(), title);
    record.replace(33, 6, "Artist");
    return record;
}

// A chain of `depth` directories named "d", with the files spread evenly over its levels.
void MakeChain(const std::string& root, int depth) {
    ::mkdir(root.c_str(), 0755);
    int at = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    const std::string audio(1024, '7');
    int made = 0;
    for (int level = 0; level < depth; ++level) {
        const int here = (kFiles - made) / (depth - level);
        for (int i = 0; i < here; ++i, ++made) {
            const std::string name = Joined("f", made, ".mp3");
            const int fd = ::openat(at, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const std::string bytes = audio + Tag(made);
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
                std::perror("write");
                std::exit(1);
            }
            ::close(fd);
        }
        ::mkdirat(at, "d", 0755);
        const int next = ::openat(at, "d", O_RDONLY | O_DIRECTORY);
        ::close(at);
        at = next;
    }
    ::close(at);
}

double Seconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(const std::vector<std::string>& args) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        times.push_back(Seconds(args));
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string quillet = argc > 2 ? argv[1] : QUILLET_PATH;
    const std::string dorvane = argc > 2 ? argv[2] : DORVANE_PATH;
    const auto base = std::filesystem::temp_directory_path() / Joined("bench-depth-", ::getpid());
    std::filesystem::create_directory(base);
    const std::string shallow = (base / "shallow").string();
    const std::string deep = (base / "deep").string();
    MakeChain(shallow, 10);
    MakeChain(deep, 2000);
    const std::string database = (base / "db.txt").string();

    std::printf("%d files, median of %d runs\n", kFiles, kRuns);
    for (const auto& [label, program] :
         {std::pair{"quillet --dry-run -r", quillet}, std::pair{"dorvane --jobs 1", dorvane}}) {
        const bool isQuillet = program == quillet;
        const auto args = [&](const std::string& root) {
            return isQuillet ? std::vector<std::string>{program, "--dry-run", "--recurse", root}
                             : std::vector<std::string>{program,    "--jobs", "1",
                                                        "--output", database, root};
        };
        const double atTen = Median(args(shallow));
        const double atTwoThousand = Median(args(deep));
        std::printf("  %-22s depth 10: %7.1f ms   depth 2,000: %7.1f ms   ratio %.2f\n", label,
                    atTen * 1000, atTwoThousand * 1000, atTwoThousand / atTen);
    }
    std::filesystem::remove_all(base);
    return 0;
}
