#pragma once

#include "scanner/core/ListedDirectory.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

class ScanObserver;

// The directories of one run in depth-first pre-order, each with its MP3 entries.
//
// A plain directory is walked unless its name begins with '.'. Anything else whose name ends in
// ".mp3" in any letter case is an MP3 entry: a regular file, and also a symbolic link (never
// walked into, wherever it points). Names are sorted bytewise so that a run's order does not
// depend on how the file system happens to store them. The walk has no depth limit.
class ScanWalk {
public:
    // The file that must never become a line of its own: the database being written.
    struct Excluded {
        std::string name; // its name in whatever directory holds it
        dev_t device = 0;
        ino_t inode = 0;
    };

    // True goes on, false ends the walk.
    using Listed = std::function<bool(const std::shared_ptr<const ListedDirectory>&)>;

    // Whether entry `name` of the directory open as `dirFd` is the excluded file.
    [[nodiscard]] static bool Excludes(int dirFd, const std::string& name,
                                       const Excluded* excluded);

    // `root` gets a trailing '/' when it lacks one. The observer hears each directory as the
    // walk enters it, before `listed` gets its entries, each it cannot read and each symbolic
    // link to a directory it does not follow. False when `listed` ended the walk.
    // `listingThreads` list directories ahead of the walk; the order stays the same.
    [[nodiscard]] static bool Walk(std::string_view root, ScanObserver& observer,
                                   const Excluded* excluded, const Listed& listed,
                                   bool followLinks = false, unsigned listingThreads = 0);
};
