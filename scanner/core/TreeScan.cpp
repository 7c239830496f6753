#include "scanner/core/TreeScan.h"

#include "scanner/core/DatabaseFile.h"
#include "scanner/core/Mp3Entry.h"
#include "scanner/core/ScanObserver.h"
#include "scanner/core/ScanWriter.h"

#include "common/DescriptorTable.h"
#include "common/DirectoryReader.h"
#include "common/DirectoryWalk.h"
#include "common/FileDescriptor.h"
#include "common/PathText.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A listed directory with its MP3 entries. It lives while a block of its files is in flight or
// a directory below it is still being listed, so a reader can step into it from its parent.
struct ListedDir {
    std::string path; // ends in '/'
    std::string name; // its own name inside its parent; empty for the root
    std::shared_ptr<const ListedDir> parent;
    std::vector<common::DirectoryEntry> files; // as listed: a file's type spares its reader a call
};

// Consecutive files of one directory.
struct Segment {
    std::shared_ptr<const ListedDir> dir;
    std::size_t first = 0;
    std::size_t count = 0;
};

struct Block {
    std::vector<Segment> segments;
    std::size_t files = 0;
    bool claimed = false;
    bool done = false;
    std::string text;
    std::vector<std::pair<std::string, int>> unreadable; // full path, errno (0: no regular file)
};

// The directory of the files being read, kept open while a thread stays inside it.
class DirHandle {
public:
    int Get(const std::shared_ptr<const ListedDir>& dir, int& error) {
        if (dir != m_dir) {
            // Into a child through the open parent: no walk down a path as long as the depth.
            auto opened = m_dir != nullptr && dir->parent == m_dir && m_fd.IsOpen()
                              ? common::OpenSubdirectory(m_fd.Get(), dir->name)
                              : common::OpenDirectoryPath(dir->path);
            m_fd = std::move(opened.fd);
            m_error = opened.error;
            m_dir = dir;
        }
        error = m_error;
        return m_fd.Get();
    }

private:
    std::shared_ptr<const ListedDir> m_dir;
    common::FileDescriptor m_fd;
    int m_error = 0;
};

class Pipeline {
public:
    Pipeline(const TreeScan& scan, DatabaseFile& database, ScanObserver& observer)
        : m_scan(scan)
        , m_database(database)
        , m_observer(observer) {}

    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    ~Pipeline() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_mayClaim.notify_all();
        m_helpers.clear(); // joins them
    }

    void StartHelpers(unsigned count) {
        // Alone, the calling thread reads each block as soon as it is full.
        m_window = count == 0 ? 0 : ScanWriter::WindowBlocks(count + 1);
        m_helpers.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            m_helpers.emplace_back([this] { Help(); });
        }
    }

    // Queues the files of one listed directory. False once the database has failed.
    bool Add(const std::shared_ptr<const ListedDir>& dir) {
        for (std::size_t first = 0; first < dir->files.size();) {
            if (!m_current) {
                m_current.emplace();
            }
            const std::size_t count =
                std::min(dir->files.size() - first, ScanWriter::kBlockFiles - m_current->files);
            m_current->segments.push_back({dir, first, count});
            m_current->files += count;
            first += count;
            if (m_current->files == ScanWriter::kBlockFiles && !Submit()) {
                return false;
            }
        }
        return !m_database.Failed();
    }

    // Writes everything still queued. False when the database failed.
    bool Finish() {
        if (m_current && !Submit()) {
            return false;
        }
        while (m_writtenBlocks < m_submitted) {
            if (!WriteNext()) {
                return false;
            }
        }
        return true;
    }

private:
    // Hands the block being filled to the readers, first making room in the window.
    bool Submit() {
        {
            const std::lock_guard lock(m_mutex);
            m_blocks.push_back(std::move(*m_current));
            ++m_submitted;
        }
        m_current.reset();
        m_mayClaim.notify_one();
        while (m_submitted - m_writtenBlocks > m_window) {
            if (!WriteNext()) {
                return false;
            }
        }
        // Whatever is finished at the front goes out at once, so the lines leave as they are read.
        for (;;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_blocks.empty() || !m_blocks.front().done) {
                    break;
                }
            }
            if (!WriteNext()) {
                return false;
            }
        }
        return true;
    }

    // Writes the oldest block, reading blocks itself while it is not done.
    bool WriteNext() {
        Block* front = nullptr;
        {
            std::unique_lock lock(m_mutex);
            for (;;) {
                front = &m_blocks.front();
                if (front->done) {
                    break;
                }
                Block* unclaimed = Unclaimed();
                if (unclaimed != nullptr) {
                    unclaimed->claimed = true;
                    lock.unlock();
                    Format(*unclaimed, m_entry, m_handle);
                    lock.lock();
                    unclaimed->done = true;
                    continue;
                }
                m_blockDone.wait(lock, [&] { return m_blocks.front().done; });
            }
        }
        for (const Segment& segment : front->segments) {
            for (std::size_t f = segment.first; f < segment.first + segment.count; ++f) {
                m_observer.FileReached(segment.dir->files[f].name);
            }
        }
        for (const auto& [path, error] : front->unreadable) {
            m_observer.FileUnreadable(path, error);
        }
        m_database.Write(front->text);
        {
            const std::lock_guard lock(m_mutex);
            m_blocks.pop_front();
            ++m_writtenBlocks;
        }
        return !m_database.Failed();
    }

    // The oldest block no thread has taken; the lock is held.
    Block* Unclaimed() {
        for (Block& block : m_blocks) {
            if (!block.claimed) {
                return &block;
            }
        }
        return nullptr;
    }

    void Help() {
        // Its files are opened and closed here alone, and nothing it opens leaves the thread.
        (void)common::UsePrivateDescriptorTable();
        Mp3Entry entry;
        DirHandle handle;
        std::unique_lock lock(m_mutex);
        for (;;) {
            Block* block = nullptr;
            m_mayClaim.wait(lock, [&] { return m_stopping || (block = Unclaimed()) != nullptr; });
            if (m_stopping) {
                return;
            }
            block->claimed = true;
            lock.unlock();
            Format(*block, entry, handle);
            lock.lock();
            block->done = true;
            m_blockDone.notify_one();
        }
    }

    void Format(Block& block, Mp3Entry& entry, DirHandle& handle) const {
        for (const Segment& segment : block.segments) {
            const ListedDir& dir = *segment.dir;
            for (std::size_t f = segment.first; f < segment.first + segment.count; ++f) {
                int dirError = 0;
                const int dirFd = handle.Get(segment.dir, dirError);
                if (dirFd < 0) {
                    entry.SetTail(dir.path, dir.files[f].name, std::nullopt);
                    block.unreadable.emplace_back(entry.FullPath(), dirError);
                } else {
                    entry.ReadTag(dir.path, dir.files[f].name, dirFd, dir.files[f].type);
                    if (entry.Unreadable()) {
                        block.unreadable.emplace_back(entry.FullPath(), entry.LastRead().error);
                    }
                }
                entry.FormatLine(m_scan.lineTemplate, m_scan.useQuotes, block.text,
                                 m_scan.codePage);
            }
        }
    }

    const TreeScan& m_scan;
    DatabaseFile& m_database;
    ScanObserver& m_observer;
    std::size_t m_window = 0;

    std::optional<Block> m_current; // being filled by the walk
    std::size_t m_submitted = 0;
    std::size_t m_writtenBlocks = 0;
    // The calling thread's reader, for the blocks it reads while it would wait.
    Mp3Entry m_entry;
    DirHandle m_handle;

    std::mutex m_mutex;
    std::condition_variable m_mayClaim;
    std::condition_variable m_blockDone;
    std::deque<Block> m_blocks; // submitted and not yet written, oldest first; references stay
    bool m_stopping = false;
    std::vector<std::jthread> m_helpers; // last: joined before the rest goes
};

} // namespace

TreeScan::Result TreeScan::Run(std::string_view root, DatabaseFile& database,
                               ScanObserver& observer, const ScanTree::Excluded* excluded) const {
    using Next = common::DirectoryWalk::Next;
    // More threads than this only queue up on the disk; a huge --jobs must not exhaust the
    // process's threads.
    constexpr unsigned kMaxThreads = 64;
    Result result;
    Pipeline pipeline(*this, database, observer);
    pipeline.StartHelpers(std::min(std::max(1U, threads), kMaxThreads) - 1);
    // The directories from the root down to the one being listed.
    std::vector<std::shared_ptr<const ListedDir>> open;
    const common::DirectoryWalk walk;
    const bool walked =
        walk.Walk(std::string(root),
                  {.directory =
                       [&](const common::DirectoryWalk::Directory& dir) {
                           observer.DirectoryEntered(dir.path);
                           open.resize(dir.depth);
                           auto listed = std::make_shared<ListedDir>();
                           listed->path = dir.path;
                           if (dir.depth != 0) {
                               listed->parent = open.back();
                               const std::size_t start = listed->parent->path.size();
                               listed->name = dir.path.substr(start, dir.path.size() - start - 1);
                           }
                           for (const auto& entry : dir.entries) {
                               if (entry.type != common::EntryType::Directory &&
                                   common::IsMp3Name(entry.name) &&
                                   !ScanTree::Excludes(dir.fd, entry.name, excluded)) {
                                   listed->files.push_back(entry);
                               }
                           }
                           ++result.directories;
                           result.files += listed->files.size();
                           open.push_back(listed);
                           return pipeline.Add(listed) ? Next::Continue : Next::Stop;
                       },
                   .unreadable =
                       [&](const std::string& path, int error) {
                           observer.DirectoryUnreadable(path, error);
                           return Next::Continue;
                       }});
    if (walked) {
        observer.FilesCounted(result.files);
        (void)pipeline.Finish();
    }
    return result;
}
