#include "scanner/core/ScanWriter.h"

#include "scanner/core/DatabaseFile.h"
#include "scanner/core/LineTemplate.h"
#include "scanner/core/Mp3Entry.h"
#include "scanner/core/ScanObserver.h"
#include "scanner/core/ScanTree.h"

#include "common/DescriptorTable.h"
#include "common/DirectoryReader.h"
#include "common/FileDescriptor.h"

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Directory = ScanTree::Directory;

constexpr std::size_t kBlockFiles = ScanWriter::kBlockFiles;

// The directory of the files being read, kept open while a thread stays inside it.
class DirHandle {
public:
    DirHandle() = default;
    DirHandle(const DirHandle&) = delete;
    DirHandle& operator=(const DirHandle&) = delete;

    // The descriptor of directory `index`, or -1 with the reason in `error`. The path may be
    // of any length.
    int Get(const std::vector<Directory>& dirs, std::size_t index, int& error) {
        if (index != m_index) {
            const Directory& dir = dirs[index];
            // Into a child through the open parent: no walk down a path as long as the depth.
            auto opened = dir.parent == m_index && m_fd.IsOpen()
                              ? common::OpenSubdirectory(m_fd.Get(), dir.name)
                              : common::OpenDirectoryPath(dir.path);
            m_fd = std::move(opened.fd);
            m_error = opened.error;
            m_index = index;
        }
        error = m_error;
        return m_fd.Get();
    }

private:
    common::FileDescriptor m_fd;
    int m_error = 0;
    std::size_t m_index = std::numeric_limits<std::size_t>::max();
};

// The lines of one block and the files among them that could not be read.
struct BlockText {
    std::string text;
    std::vector<std::pair<std::string, int>> unreadable; // full path, errno (0: no regular file)
};

struct Position {
    std::size_t dir = 0;
    std::size_t file = 0;
};

// Calls `visit`(dir index, file index) for `count` files from `from` on.
template <typename Visit>
void ForFiles(const std::vector<Directory>& dirs, Position from, std::size_t count, Visit visit) {
    Position at = from;
    for (std::size_t n = 0; n < count && at.dir < dirs.size();) {
        if (at.file >= dirs[at.dir].files.size()) {
            ++at.dir;
            at.file = 0;
            continue;
        }
        visit(at.dir, at.file);
        ++at.file;
        ++n;
    }
}

// Where each block of kBlockFiles files begins.
std::vector<Position> BlockStarts(const std::vector<Directory>& dirs) {
    std::vector<Position> starts;
    std::size_t seen = 0;
    for (std::size_t d = 0; d < dirs.size(); ++d) {
        for (std::size_t f = 0; f < dirs[d].files.size(); ++f, ++seen) {
            if (seen % kBlockFiles == 0) {
                starts.push_back({d, f});
            }
        }
    }
    return starts;
}

} // namespace

unsigned ScanWriter::AvailableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

void ScanWriter::Write(const ScanTree& tree, DatabaseFile& database, ScanObserver& observer) const {
    const auto& dirs = tree.Directories();
    const std::vector<Position> starts = BlockStarts(dirs);
    const std::size_t blocks = starts.size();

    auto formatBlock = [&](std::size_t block, Mp3Entry& entry, DirHandle& handle, BlockText& out) {
        ForFiles(dirs, starts[block], kBlockFiles, [&](std::size_t d, std::size_t f) {
            int dirError = 0;
            const int dirFd = handle.Get(dirs, d, dirError);
            if (dirFd < 0) {
                entry.SetTail(dirs[d].path, dirs[d].files[f], std::nullopt);
                out.unreadable.emplace_back(entry.FullPath(), dirError);
            } else {
                entry.ReadTag(dirs[d].path, dirs[d].files[f], dirFd);
                if (entry.Unreadable()) {
                    out.unreadable.emplace_back(entry.FullPath(), entry.LastRead().error);
                }
            }
            entry.FormatLine(lineTemplate, useQuotes, out.text, codePage);
        });
    };
    // False when the database failed: nothing more can reach it, so the run ends.
    auto writeBlock = [&](std::size_t block, const BlockText& out) {
        ForFiles(dirs, starts[block], kBlockFiles,
                 [&](std::size_t d, std::size_t f) { observer.FileReached(dirs[d].files[f]); });
        for (const auto& [path, error] : out.unreadable) {
            observer.FileUnreadable(path, error);
        }
        database.Write(out.text);
        return !database.Failed();
    };

    // More threads than this only queue up on the disk; a huge --jobs must not exhaust the
    // process's threads.
    constexpr std::size_t kMaxWorkers = 64;
    const unsigned workers = std::min<std::size_t>({threads, blocks, kMaxWorkers});
    if (workers <= 1) {
        Mp3Entry entry;
        DirHandle handle;
        for (std::size_t b = 0; b < blocks; ++b) {
            BlockText text;
            formatBlock(b, entry, handle, text);
            if (!writeBlock(b, text)) {
                return;
            }
        }
        return;
    }

    const std::size_t window = WindowBlocks(workers);
    std::mutex mutex;
    std::condition_variable mayClaim;
    std::condition_variable blockDone;
    std::size_t nextBlock = 0;
    std::size_t written = 0;
    bool stopping = false; // the writer has ended, by failure or exception: the workers end too
    std::vector<BlockText> texts(blocks);
    std::vector<char> done(blocks, 0);

    auto work = [&] {
        // Its files are opened and closed here alone, and nothing it opens leaves the thread.
        (void)common::UsePrivateDescriptorTable();
        Mp3Entry entry;
        DirHandle handle;
        for (;;) {
            std::size_t block = 0;
            {
                std::unique_lock lock(mutex);
                mayClaim.wait(lock, [&] {
                    return stopping || nextBlock >= blocks || nextBlock < written + window;
                });
                if (stopping || nextBlock >= blocks) {
                    return;
                }
                block = nextBlock++;
            }
            BlockText text;
            formatBlock(block, entry, handle, text);
            {
                std::lock_guard lock(mutex);
                texts[block] = std::move(text);
                done[block] = 1;
            }
            blockDone.notify_one();
        }
    };

    std::vector<std::jthread> pool;
    pool.reserve(workers);
    // Destroyed before the pool joins its threads, on every way out of this function.
    struct StopWorkers {
        std::mutex& mutex;
        bool& stopping;
        std::condition_variable& mayClaim;
        ~StopWorkers() {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            mayClaim.notify_all();
        }
    };
    const StopWorkers stopWorkers{mutex, stopping, mayClaim};
    for (unsigned i = 0; i < workers; ++i) {
        pool.emplace_back(work);
    }
    for (std::size_t b = 0; b < blocks; ++b) {
        BlockText text;
        {
            std::unique_lock lock(mutex);
            blockDone.wait(lock, [&] { return done[b] != 0; });
            text = std::move(texts[b]);
        }
        if (!writeBlock(b, text)) {
            return;
        }
        {
            std::lock_guard lock(mutex);
            written = b + 1;
        }
        mayClaim.notify_all();
    }
}
