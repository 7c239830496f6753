#pragma once

#include "common/FileDescriptor.h"

#include <cstdint>
#include <string>
#include <vector>

// Directories read through descriptors: a file is opened relative to its directory, so no
// path, however deep the tree, has to fit into PATH_MAX.
namespace common {

enum class EntryType {
    File,      // a regular file
    Directory, // a real directory, never a link to one
    Symlink,   // a symbolic link, to whatever it points to
    Other,     // FIFOs, sockets, devices
};

struct DirectoryEntry {
    std::string name;
    EntryType type = EntryType::Other;
    std::uint64_t inode = 0; // as listed: files read in this order wait less on a cold disk
};

struct OpenedDirectory {
    FileDescriptor fd;
    int error = 0; // errno when `fd` is not open
};

struct DirectoryContents {
    std::vector<DirectoryEntry> entries; // sorted by their bytes, without "." and ".."
    int error = 0;                       // errno when the directory could not be read
};

// Opens a directory by its path, of any length; links in the path are followed.
[[nodiscard]] OpenedDirectory OpenDirectoryPath(const std::string& path);

// Opens the directory `name` inside `parentFd`; a symbolic link is refused (ELOOP or ENOTDIR).
[[nodiscard]] OpenedDirectory OpenSubdirectory(int parentFd, const std::string& name);

// Sorts entries by their names' bytes, as unsigned numbers: the order of std::string's `<`.
void SortByName(std::vector<DirectoryEntry>& entries);

// Every entry of the open directory. The descriptor itself is left as it was.
[[nodiscard]] DirectoryContents ListDirectory(int dirFd);

// What a link points to (File, Directory or Other); the entry's own type for anything else.
[[nodiscard]] EntryType FollowedType(int dirFd, const DirectoryEntry& entry);

} // namespace common
