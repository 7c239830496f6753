#pragma once

#include "common/DirectoryReader.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace common {

// Walks a directory tree depth first: a directory before everything below it, siblings in the
// bytewise order of their names. Each directory is read once, through a descriptor opened
// relative to its parent, so the tree may be deeper than any path the kernel accepts; the
// paths handed to the callbacks are complete all the same.
//
// Only real directories are entered, never a symbolic link to one, unless `followLinks` says
// so; then each directory is entered once, known by its device and inode, so a link loop ends.
// With `skipHidden`, directories whose names begin with "." are left out with all below them,
// and so are links to directories with such names. At most `maxOpen` descriptors are held,
// however deep the tree.
class DirectoryWalk {
public:
    struct Directory {
        const std::string& path; // ends in "/"
        int fd;                  // valid during the call; read the directory's files through it
        const std::vector<DirectoryEntry>& entries;
        std::size_t depth; // 0 for the root
        // Names of the symbolic links to directories here that the walk will not enter (none
        // with `followLinks`), for a walk that tells its user so.
        const std::vector<std::string>& linksNotFollowed;
        bool throughLink; // entered through a symbolic link, as `followLinks` allows
    };

    enum class Next { Continue, Stop };

    struct Callbacks {
        std::function<Next(const Directory&)> directory;
        // A directory that could not be opened or read, with its errno. It is left out and the
        // walk goes on unless this says Stop.
        std::function<Next(const std::string& path, int error)> unreadable;
    };

    struct Options {
        bool skipHidden = true;
        bool followLinks = false;
        std::size_t maxOpen = 64;
        // Threads that list the next few subdirectories while the callbacks run; the order
        // the callbacks see stays the same. None: the walk lists each directory itself.
        unsigned listingThreads = 0;
    };

    DirectoryWalk() = default;
    explicit DirectoryWalk(Options options)
        : m_options(options) {}

    // `root` as the user wrote it; a "/" is added where it lacks one. False when a callback
    // stopped the walk.
    bool Walk(const std::string& root, const Callbacks& callbacks) const;

private:
    Options m_options;
};

} // namespace common
