#pragma once

#include "common/CodePage.h"

#include <cstddef>

class DatabaseFile;
class LineTemplate;
class ScanObserver;
class ScanTree;

// The write pass: one line per MP3 entry of the tree, in the tree's order, into the database.
//
// With more than one thread the tag reads are spread over workers that each format a block of
// consecutive files; the calling thread writes the blocks in order and alone talks to the
// observer, so the lines and the reports keep the walk's order.
struct ScanWriter {
    // Files per block of work: large enough that handing blocks out costs nothing, small enough
    // that the workers share a tree of a few thousand files evenly.
    static constexpr std::size_t kBlockFiles = 256;
    // Workers run at most this many blocks ahead of the writer, so memory stays bounded.
    [[nodiscard]] static constexpr std::size_t WindowBlocks(std::size_t workers) {
        return 4 * workers;
    }

    const LineTemplate& lineTemplate;
    bool useQuotes = false;
    unsigned threads = 1;
    common::CodePage codePage{}; // of the tags' text

    // Ends early, and ends every worker, when the database fails.
    void Write(const ScanTree& tree, DatabaseFile& database, ScanObserver& observer) const;

    // The CPUs this process may run on (taskset and cgroups count), at least 1.
    [[nodiscard]] static unsigned AvailableCpus();
    // Each reader keeps its own descriptor table, so a warm tree is read faster with every core
    // up to the 15 of the largest machine measured (115 ms at 8 threads, 77-88 ms at 15 for
    // 100,000 files); more threads than cores only lose time. Beyond 16 nothing was measured,
    // so the default stops there. --jobs goes past it.
    static constexpr unsigned kDefaultThreadCap = 16;
    // The threads a run reads on unless told otherwise: the available CPUs up to the cap.
    [[nodiscard]] static unsigned DefaultThreads() {
        return AvailableCpus() < kDefaultThreadCap ? AvailableCpus() : kDefaultThreadCap;
    }
};
