#include "scanner/core/TreeScan.h"

#include "scanner/core/DatabaseFile.h"
#include "scanner/core/Mp3Entry.h"
#include "scanner/core/ScanObserver.h"
#include "scanner/core/WalkedTree.h"

#include "common/DescriptorTable.h"
#include "common/DirectoryReader.h"
#include "common/FileDescriptor.h"
#include "common/OrderedPool.h"
#include "common/TagLayout.h"
#include "common/TailReads.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sched.h>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Consecutive files of one directory.
struct Segment {
    std::shared_ptr<const ListedDirectory> dir;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Up to kBlockFiles files, read together, and what reading them gave.
struct Block {
    std::vector<Segment> segments;
    std::string text;
    std::vector<std::pair<std::string, int>> unreadable; // full path, errno (0: no regular file)
    std::vector<std::pair<std::string, std::string>> damaged; // full path, what is wrong
};

// The directory of the files being read, kept open while a thread stays inside it.
class DirHandle {
public:
    int Get(const std::shared_ptr<const ListedDirectory>& dir, int& error) {
        if (dir != m_dir) {
            // Into a child through the open parent: no walk down a path as long as the depth.
            auto opened =
                m_dir != nullptr && dir->parent == m_dir && m_fd.IsOpen() && !dir->throughLink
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
    std::shared_ptr<const ListedDirectory> m_dir;
    common::FileDescriptor m_fd;
    int m_error = 0;
};

constexpr std::size_t kTail = common::TagLayout::kRecordSize;

// What one thread reads with, kept from block to block.
struct Reader {
    Mp3Entry entry;
    DirHandle handle;
    common::TailReads reads;
    std::vector<char> tails;        // kTail bytes for each file of the block
    std::vector<bool> quick;        // the tail was read the quick way
    std::vector<std::size_t> order; // a segment's files in the order they are read
};

// More threads than this only queue up on the disk; a huge --jobs must not exhaust the
// process's threads.
constexpr unsigned kMaxThreads = 64;

unsigned Clamped(unsigned threads) {
    return std::min(std::max(1U, threads), kMaxThreads);
}

class Pipeline {
public:
    Pipeline(const TreeScan& scan, unsigned threads, DatabaseFile& database, ScanObserver& observer)
        : m_scan(scan)
        , m_database(database)
        , m_observer(observer)
        , m_pool(
              threads, TreeScan::WindowBlocks(threads),
              [this](Block& block) { return Write(block); },
              // Its files are opened and closed there alone, and nothing it opens leaves it.
              [] { (void)common::UsePrivateDescriptorTable(); },
              // The walk and the writing of every line stay on this thread, so --jobs threads
              // read: a block this thread read would hold back the walk and the lines behind it.
              common::CallerTakes::No) {}

    // Queues the files of one listed directory. False once the database has failed.
    bool Add(const std::shared_ptr<const ListedDirectory>& dir) {
        for (std::size_t first = 0; first < dir->files.size();) {
            const std::size_t count =
                std::min(dir->files.size() - first, TreeScan::kBlockFiles - m_currentFiles);
            m_current.push_back({dir, first, count});
            m_currentFiles += count;
            first += count;
            if (m_currentFiles == TreeScan::kBlockFiles && !Submit()) {
                return false;
            }
        }
        return !m_database.Failed();
    }

    // Writes the blocks finished at the front, so that the lines leave as they are read.
    bool WriteReady() { return m_pool.DeliverReady(); }

    // Writes everything still queued. False when the database failed.
    bool Finish() { return (m_current.empty() || Submit()) && m_pool.Finish(); }

private:
    bool Submit() {
        Block block{std::move(m_current), {}, {}, {}};
        m_current.clear();
        m_currentFiles = 0;
        return m_pool.Submit([this, block = std::move(block)](Reader& reader) mutable {
            Read(block, reader);
            return std::move(block);
        });
    }

    // Each file's end first, a directory's files in the order of their inodes (on a cold disk
    // roughly the order of their data) and with the reads of the whole block in flight at once;
    // then the lines in the listing's order.
    void Read(Block& block, Reader& reader) const {
        std::size_t files = 0;
        for (const Segment& segment : block.segments) {
            files += segment.count;
        }
        reader.tails.resize(files * kTail);
        reader.quick.assign(files, false);
        std::size_t base = 0;
        // The batched reads take only the tail: a file's ID3v2 tag is at its start.
        if (m_scan.tagSource == common::TagSource::Id3v1Only) {
            for (const Segment& segment : block.segments) {
                StartReads(segment, base, reader);
                base += segment.count;
            }
        }
        reader.reads.Finish([&](std::span<char> out) {
            reader.quick[static_cast<std::size_t>(out.data() - reader.tails.data()) / kTail] =
                false;
        });
        Mp3Entry& entry = reader.entry;
        base = 0;
        for (const Segment& segment : block.segments) {
            const ListedDirectory& dir = *segment.dir;
            for (std::size_t i = 0; i < segment.count; ++i) {
                const common::DirectoryEntry& file = dir.files[segment.first + i];
                if (reader.quick[base + i]) {
                    entry.SetTail(dir.path, file.name,
                                  std::string_view(&reader.tails[(base + i) * kTail], kTail));
                } else {
                    ReadCarefully(segment, file, reader, block);
                }
                entry.FormatLine(m_scan.lineTemplate, m_scan.useQuotes, block.text,
                                 m_scan.codePage);
            }
            base += segment.count;
        }
    }

    static void StartReads(const Segment& segment, std::size_t base, Reader& reader) {
        const ListedDirectory& dir = *segment.dir;
        int dirError = 0;
        const int dirFd = reader.handle.Get(segment.dir, dirError);
        if (dirFd < 0) {
            return;
        }
        std::vector<std::size_t>& order = reader.order;
        order.clear();
        for (std::size_t i = 0; i < segment.count; ++i) {
            if (dir.files[segment.first + i].type == common::EntryType::File) {
                order.push_back(i);
            }
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return dir.files[segment.first + a].inode < dir.files[segment.first + b].inode;
        });
        for (const std::size_t i : order) {
            const auto started =
                reader.reads.Start(dirFd, dir.files[segment.first + i].name.c_str(),
                                   std::span<char>(&reader.tails[(base + i) * kTail], kTail));
            reader.quick[base + i] = started != common::TailReads::Started::Careful;
        }
    }

    // Whatever the quick reads left (links, files replaced since the listing, errors), and every
    // file when the fields may come from another tag than ID3v1.
    void ReadCarefully(const Segment& segment, const common::DirectoryEntry& file, Reader& reader,
                       Block& block) const {
        Mp3Entry& entry = reader.entry;
        const ListedDirectory& dir = *segment.dir;
        int dirError = 0;
        const int dirFd = reader.handle.Get(segment.dir, dirError);
        if (dirFd < 0) {
            entry.SetTail(dir.path, file.name, std::nullopt);
            block.unreadable.emplace_back(entry.FullPath(), dirError);
            return;
        }
        entry.ReadTag(dir.path, file.name, dirFd, file.type, m_scan.tagSource, m_scan.codePage);
        if (entry.Unreadable()) {
            block.unreadable.emplace_back(entry.FullPath(), entry.LastRead().error);
        } else if (!entry.TagProblem().empty()) {
            block.damaged.emplace_back(entry.FullPath(), entry.TagProblem());
        }
    }

    // On the calling thread, in the walk's order. False ends the run.
    bool Write(const Block& block) {
        for (const Segment& segment : block.segments) {
            for (std::size_t f = segment.first; f < segment.first + segment.count; ++f) {
                m_observer.FileReached(segment.dir->files[f].name);
            }
        }
        for (const auto& [path, error] : block.unreadable) {
            m_observer.FileUnreadable(path, error);
        }
        for (const auto& [path, problem] : block.damaged) {
            m_observer.TagDamaged(path, problem);
        }
        m_database.Write(block.text);
        return !m_database.Failed();
    }

    const TreeScan& m_scan;
    DatabaseFile& m_database;
    ScanObserver& m_observer;
    std::vector<Segment> m_current; // the block being filled by the walk
    std::size_t m_currentFiles = 0;
    common::OrderedPool<Block, Reader> m_pool; // last: its helpers end before the rest goes
};

} // namespace

TreeScan::Result TreeScan::Run(std::string_view root, DatabaseFile& database,
                               ScanObserver& observer, const ScanWalk::Excluded* excluded) const {
    Result result;
    if (countFirst) {
        WalkedTree tree;
        tree.WalkDirs(root, observer, excluded, followLinks);
        Write(tree, database, observer);
        result.files = tree.FileTotal();
        result.directories = tree.Directories().size();
        return result;
    }
    Pipeline pipeline(*this, Clamped(threads), database, observer);
    const bool walked = ScanWalk::Walk(
        root, observer, excluded,
        [&](const std::shared_ptr<const ListedDirectory>& dir) {
            ++result.directories;
            result.files += dir->files.size();
            // A slow walk still lets its lines out as they
            // are read, not only once the window is full.
            return pipeline.Add(dir) && pipeline.WriteReady();
        },
        followLinks, ListingThreads(Clamped(threads)));
    if (walked) {
        observer.FilesCounted(result.files);
        (void)pipeline.Finish();
    }
    return result;
}

void TreeScan::Write(const WalkedTree& tree, DatabaseFile& database, ScanObserver& observer) const {
    // No more threads than blocks: the total is known.
    const std::size_t blocks = (tree.FileTotal() + kBlockFiles - 1) / kBlockFiles;
    const auto used = static_cast<unsigned>(
        std::min<std::size_t>(Clamped(threads), std::max<std::size_t>(1, blocks)));
    // The feed never waits for the disk, so the window fills at once and the writing follows it.
    Pipeline pipeline(*this, used, database, observer);
    for (const auto& dir : tree.Directories()) {
        if (!pipeline.Add(dir)) {
            return;
        }
    }
    (void)pipeline.Finish();
}

unsigned TreeScan::ListingThreads(unsigned threads) {
    return std::min(4U, threads / 6);
}

unsigned TreeScan::DefaultThreads() {
    const unsigned cpus = std::min(AvailableCpus(), kDefaultThreadCap);
    // A quarter of the CPUs stays free past four: more threads crowd the kernel's locks and
    // caches more than they read (a million files: 0.59 s on 11 threads, 0.64 s on 15).
    const unsigned threads = cpus <= 4 ? cpus : cpus - cpus / 4;
    // The readers and the listing threads together.
    unsigned readers = threads;
    while (readers > 1 && readers + ListingThreads(readers) > threads) {
        --readers;
    }
    return readers;
}

unsigned TreeScan::AvailableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    }
    return std::max(1U, std::thread::hardware_concurrency());
}
