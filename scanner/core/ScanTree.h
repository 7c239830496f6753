#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class ScanObserver;

// The directories of one run in depth-first pre-order, each with its MP3 entries.
//
// A plain directory is walked unless its name begins with '.'. Anything else whose name ends in
// ".mp3" in any letter case is an MP3 entry: a regular file, and also a symbolic link (never
// walked into, wherever it points). Names are sorted bytewise so that a run's order does not
// depend on how the file system happens to store them. The walk has no depth limit.
class ScanTree {
public:
    struct Directory {
        std::string path; // ends in '/'
        std::vector<std::string> files;
        // The directory that holds this one (an index into Directories()), none for the root;
        // readers step from a directory into its child without a walk down the whole path.
        std::size_t parent = kNoParent;
        std::string name; // this directory's own name inside its parent
    };
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

    // A directory the walk could not open or read, with its errno.
    struct Unreadable {
        std::string path;
        int error = 0;
    };

    // The file that must never become a line of its own: the database being written.
    struct Excluded {
        std::string name; // its name in whatever directory holds it
        dev_t device = 0;
        ino_t inode = 0;
    };

    // `root` gets a trailing '/' when it lacks one. A directory that cannot be read contributes
    // no entries and is listed in Unreadables().
    void WalkDirs(std::string_view root, ScanObserver& observer,
                  const Excluded* excluded = nullptr);

    [[nodiscard]] const std::vector<Directory>& Directories() const { return m_directories; }
    [[nodiscard]] const std::vector<Unreadable>& Unreadables() const { return m_unreadable; }
    // Subdirectories found below the root.
    [[nodiscard]] std::size_t SubdirectoryCount() const {
        return m_directories.empty() ? 0 : m_directories.size() - 1;
    }
    [[nodiscard]] std::uint64_t FileTotal() const { return m_fileTotal; }

private:
    std::vector<Directory> m_directories;
    std::vector<Unreadable> m_unreadable;
    std::vector<std::size_t> m_open; // the directories from the root down to the current one
    std::uint64_t m_fileTotal = 0;
};
