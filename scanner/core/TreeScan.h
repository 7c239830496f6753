#pragma once

#include "scanner/core/ScanWalk.h"

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class DatabaseFile;
class LineTemplate;
class ScanObserver;
class WalkedTree;

// The one reader and writer of a run: blocks of consecutive files are read for their tags and
// the lines written in the walk's order as their blocks finish.
//
// It is fed in one of two ways. The live walk lists the tree while the tags of what it has
// listed are read: nothing waits for the whole tree, and what is held at once is the blocks in
// flight and the directories above the walk, however many files the tree holds. A walked tree
// is listed whole first, for a progress bar that knows its end from the start.
//
// The calling thread walks, writes and alone talks to the observer; `threads` - 1 helpers read
// blocks, and the calling thread reads too whenever it would wait. The observer hears
// FilesCounted once the walk has ended, unreadable directories as the walk meets them and every
// file in the order of the lines.
struct TreeScan {
    // Files per block of work: large enough that handing blocks out costs nothing, small enough
    // that the threads share a tree of a few thousand files evenly.
    static constexpr std::size_t kBlockFiles = 256;
    // Blocks in flight at most, the one being written among them, so memory stays bounded.
    [[nodiscard]] static constexpr std::size_t WindowBlocks(std::size_t threads) {
        return 4 * threads;
    }

    const LineTemplate& lineTemplate;
    bool useQuotes = false;
    unsigned threads = 1;
    common::CodePage codePage{}; // of the tags' text
    bool countFirst = false;     // Run lists the whole tree before it reads
    bool followLinks = false;    // enter symbolic links to directories, each directory once
    common::TagSource tagSource = common::TagSource::Id3v1Only; // which tag gives the fields

    struct Result {
        std::uint64_t files = 0;
        std::uint64_t directories = 0;
    };

    // Ends early, and ends every helper, when the database fails. `root` gets a trailing '/'
    // when it lacks one.
    Result Run(std::string_view root, DatabaseFile& database, ScanObserver& observer,
               const ScanWalk::Excluded* excluded = nullptr) const;
    // The lines of a tree already walked.
    void Write(const WalkedTree& tree, DatabaseFile& database, ScanObserver& observer) const;

    // The CPUs this process may run on (taskset and cgroups count), at least 1.
    [[nodiscard]] static unsigned AvailableCpus();
    // Each reader keeps its own descriptor table, so a warm tree is read faster with more cores,
    // but past about three quarters of them the kernel's own locks and caches take back what
    // another thread gives. Beyond 16 nothing was measured, so the default stops there. --jobs
    // goes past it.
    static constexpr unsigned kDefaultThreadCap = 16;
    // The threads that list directories ahead of the walk beside `threads` readers: one walking
    // thread lists a tree of a million files slower than a dozen readers read it (0.41 s of a
    // 0.47 s run on 15 cores).
    [[nodiscard]] static unsigned ListingThreads(unsigned threads);
    // The threads a run reads on unless told otherwise: three quarters of the available CPUs
    // past four, up to the cap, less the listing threads, so that readers and listers together
    // stay at the knee.
    [[nodiscard]] static unsigned DefaultThreads();
};
