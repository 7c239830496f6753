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
// Only real directories are entered, never a symbolic link to one, so a link loop ends
// nothing. With `skipHidden`, directories whose names begin with "." are left out with all
// below them. At most `maxOpen` descriptors are held, however deep the tree.
class DirectoryWalk {
public:
    struct Directory {
        const std::string& path; // ends in "/"
        int fd;                  // valid during the call; read the directory's files through it
        const std::vector<DirectoryEntry>& entries;
        std::size_t depth; // 0 for the root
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
        std::size_t maxOpen = 64;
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
