#pragma once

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
    const LineTemplate& lineTemplate;
    bool useQuotes = false;
    unsigned threads = 1;

    void Write(const ScanTree& tree, DatabaseFile& database, ScanObserver& observer) const;

    // The CPUs this process may run on (taskset and cgroups count), at least 1.
    [[nodiscard]] static unsigned AvailableCpus();
};
