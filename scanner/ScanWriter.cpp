/*
 * Turns a walked tree into database text, on the calling thread alone or with a pool of workers.
 * BlockStarts cuts the files into blocks; workers claim block numbers, read the tags and format
 * one string per block, and the calling thread writes these strings in ascending order. Only the
 * calling thread touches the database and the observer. The workers and the writer share
 * nextBlock, written, texts and done under one mutex; mayClaim wakes the workers and blockDone the
 * writer.
 */
#include "scanner/ScanWriter.h"

#include "scanner/DatabaseFile.h"
#include "scanner/LineTemplate.h"
#include "scanner/Mp3Entry.h"
#include "scanner/ScanObserver.h"
#include "scanner/ScanTree.h"

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Directory = ScanTree::Directory;

// Files per block of work: large enough that handing blocks out costs nothing, small enough
// that the workers share a tree of a few thousand files evenly.
constexpr std::size_t kBlockFiles = 256;

// The directory of the files being read, kept open while a thread stays inside it.
class DirHandle {
public:
    DirHandle() = default;
    DirHandle(const DirHandle&) = delete;
    DirHandle& operator=(const DirHandle&) = delete;
    ~DirHandle() { Release(); }

    // Opens a directory only when the index changes. A failed open is remembered as -1 for that
    // index and not retried for each file; ReadTag then uses the full path. The descriptor stays
    // owned by this object and is valid until the index changes or the object is destroyed.
    int Get(const std::vector<Directory>& dirs, std::size_t index) {
        if (index != m_index) {
            Release();
            m_fd = ::open(dirs[index].path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            m_index = index;
        }
        return m_fd;
    }

private:
    void Release() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
        m_index = std::numeric_limits<std::size_t>::max();
    }

    int m_fd = -1;
    // The maximum stands for "no directory", so the first Get opens one.
    std::size_t m_index = std::numeric_limits<std::size_t>::max();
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
        // Moves on to the next directory, stepping over empty ones without counting them in `n`.
        // The loop's bounds check ends the last block, which may hold fewer than `count` files.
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
            // `seen` runs on across directories: with 300 files in the first and 100 in the
            // second, blocks start at {0, 0} and {0, 256}, and the second block covers 44 files of
            // the first directory and all 100 of the second.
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
    // The affinity mask holds the CPUs the calling thread may run on, which can be fewer than the
    // machine has. The fallback needs its lower bound of 1 because hardware_concurrency may return
    // 0.
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

void ScanWriter::Write(const ScanTree& tree, DatabaseFile& database, ScanObserver& observer) const {
    const auto& dirs = tree.directories();
    const std::vector<Position> starts = BlockStarts(dirs);
    const std::size_t blocks = starts.size();

    auto formatBlock = [&](std::size_t block, Mp3Entry& entry, DirHandle& handle,
                           std::string& out) {
        ForFiles(dirs, starts[block], kBlockFiles, [&](std::size_t d, std::size_t f) {
            entry.ReadTag(dirs[d].path, dirs[d].files[f], handle.Get(dirs, d));
            entry.FormatLine(lineTemplate, useQuotes, out);
        });
    };
    auto reportBlock = [&](std::size_t block) {
        ForFiles(dirs, starts[block], kBlockFiles,
                 [&](std::size_t d, std::size_t f) { observer.FileReached(dirs[d].files[f]); });
    };

    // More threads than this only queue up on the disk; a huge --jobs must not exhaust the
    // process's threads.
    constexpr std::size_t kMaxWorkers = 64;
    // No more workers than blocks: 600 files make 3 blocks, so 16 threads still give 3 workers. An
    // empty tree, or `threads` of 0 or 1, takes the serial path below.
    const unsigned workers = std::min<std::size_t>({threads, blocks, kMaxWorkers});
    if (workers <= 1) {
        Mp3Entry entry;
        DirHandle handle;
        std::string text;
        for (std::size_t b = 0; b < blocks; ++b) {
            text.clear();
            reportBlock(b);
            formatBlock(b, entry, handle, text);
            database.Write(text);
        }
        return;
    }

    // Workers run at most `window` blocks ahead of the writer, so memory stays bounded.
    const std::size_t window = 4 * static_cast<std::size_t>(workers);
    std::mutex mutex;
    std::condition_variable mayClaim;
    std::condition_variable blockDone;
    std::size_t nextBlock = 0;
    std::size_t written = 0;
    std::vector<std::string> texts(blocks);
    std::vector<char> done(blocks, 0);

    auto work = [&] {
        Mp3Entry entry;
        DirHandle handle;
        for (;;) {
            std::size_t block = 0;
            {
                std::unique_lock lock(mutex);
                // With 4 workers the window is 16, so block 16 cannot be claimed until block 0 is
                // written. The wait also ends when no block is left, so that the worker can
                // return.
                mayClaim.wait(lock,
                              [&] { return nextBlock >= blocks || nextBlock < written + window; });
                if (nextBlock >= blocks) {
                    return;
                }
                block = nextBlock++;
            }
            // Formatted outside the lock, because the files are read here and the other workers
            // must be able to go on meanwhile.
            std::string text;
            formatBlock(block, entry, handle, text);
            {
                std::lock_guard lock(mutex);
                texts[block] = std::move(text);
                done[block] = 1;
            }
            // Only the calling thread waits on blockDone, so waking one is enough; it checks for
            // itself whether its block is the one that finished.
            blockDone.notify_one();
        }
    };

    // Declared after everything the workers refer to, so that it is destroyed first and joins them
    // while the mutex, conditions and vectors still exist.
    std::vector<std::jthread> pool;
    pool.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) {
        pool.emplace_back(work);
    }
    for (std::size_t b = 0; b < blocks; ++b) {
        std::string text;
        {
            std::unique_lock lock(mutex);
            // Waits for exactly this block even when later ones are ready, which keeps the output
            // in tree order.
            blockDone.wait(lock, [&] { return done[b] != 0; });
            // Moving the text out frees its memory after this round instead of at the end of the
            // run.
            text = std::move(texts[b]);
        }
        reportBlock(b);
        database.Write(text);
        {
            std::lock_guard lock(mutex);
            written = b + 1;
        }
        // Wakes all of them, since workers that find no block left must also wake to return, or
        // the join would not end.
        mayClaim.notify_all();
    }
}
