#pragma once

#include "scanner/core/ScanTree.h"

#include "common/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class DatabaseFile;
class LineTemplate;
class ScanObserver;

// A whole run in one pass: the walk lists the tree while the tags of what it has listed are
// read, and the lines are written in the walk's order as their blocks finish. Nothing waits for
// the whole tree, and what is held at once is the blocks in flight and the directories above the
// walk, however many files the tree holds.
//
// The calling thread walks, writes and alone talks to the observer; `threads` - 1 helpers read
// blocks of consecutive files, and the calling thread reads too whenever it would wait. The
// observer hears FilesCounted once the walk has ended, unreadable directories as the walk meets
// them and every file in the order of the lines.
struct TreeScan {
    const LineTemplate& lineTemplate;
    bool useQuotes = false;
    unsigned threads = 1;
    common::CodePage codePage{}; // of the tags' text

    struct Result {
        std::uint64_t files = 0;
        std::uint64_t directories = 0;
    };

    // Ends early, and ends every helper, when the database fails. `root` gets a trailing '/'
    // when it lacks one.
    Result Run(std::string_view root, DatabaseFile& database, ScanObserver& observer,
               const ScanTree::Excluded* excluded = nullptr) const;
};
