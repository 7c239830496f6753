#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ScanObserver;

// The directories of one run in depth-first pre-order, each with its MP3 entries.
//
// A plain directory is walked unless its name begins with '.'. Anything else whose name ends in
// ".mp3" in any letter case is an MP3 entry: a regular file, and also a symbolic link (never
// walked into, wherever it points). Names are sorted bytewise so that a run's order does not
// depend on how the file system happens to store them.
class ScanTree {
public:
    struct Directory {
        std::string path; // ends in '/'
        std::vector<std::string> files;
    };

    // `root` gets a trailing '/' when it lacks one. A directory that cannot be read contributes
    // no entries.
    void WalkDirs(std::string_view root, ScanObserver& observer);

    [[nodiscard]] const std::vector<Directory>& directories() const { return m_directories; }
    // Subdirectories found below the root.
    [[nodiscard]] std::size_t subdirectoryCount() const {
        return m_directories.empty() ? 0 : m_directories.size() - 1;
    }
    [[nodiscard]] std::uint64_t fileTotal() const { return m_fileTotal; }

    [[nodiscard]] static bool IsMp3Name(std::string_view name);

private:
    std::vector<Directory> m_directories;
    std::uint64_t m_fileTotal = 0;
};
