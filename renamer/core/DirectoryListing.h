#pragma once

#include "common/DirectoryReader.h"
#include "common/FileDescriptor.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace quillet {

// Which MP3 entries a listing keeps.
enum class Mp3Entries {
    AllFiles,          // every regular file whose name ends in ".mp3", in any letter case
    UpToFirstDirectory // the same, but a directory of such a name ends the list
};

// One directory read completely before anything in it is renamed, so that a renamed file is
// never met again under its new name, and the new names can be checked before any rename.
// It keeps the directory open: its files are read and renamed relative to it, whatever the
// length of its path.
class DirectoryListing {
public:
    // Reads `directory` (a path that ends in "/"); an unreadable one lists nothing.
    DirectoryListing(const std::string& directory, Mp3Entries entries);
    // Reads `directory`, a path below `top` (both end in "/"), opened from `top` down one
    // folder at a time: a folder swapped for a link since it was listed is refused (ELOOP or
    // ENOTDIR), never followed out of the tree.
    DirectoryListing(const std::string& top, const std::string& directory, Mp3Entries entries);
    // The directory a walk has already opened and read; `dirFd` is duplicated.
    DirectoryListing(const std::string& directory, int dirFd,
                     const std::vector<common::DirectoryEntry>& entries, Mp3Entries which);

    [[nodiscard]] const std::string& Directory() const { return m_directory; }
    [[nodiscard]] int Fd() const { return m_fd.Get(); }
    [[nodiscard]] bool Readable() const { return m_error == 0; }
    // errno of the failed open or read.
    [[nodiscard]] int Error() const { return m_error; }
    // Bare names, sorted by their bytes.
    [[nodiscard]] const std::vector<std::string>& Mp3Files() const { return m_mp3Files; }

    // Whether any entry, of whatever kind, bears the name.
    [[nodiscard]] bool IsTaken(const std::string& name) const;
    // What the listing showed of one of its MP3 files: a file or a link to one. A file is read
    // the quick way.
    [[nodiscard]] common::EntryType ListedType(const std::string& name) const {
        return m_links.contains(name) ? common::EntryType::Symlink : common::EntryType::File;
    }
    // 0 when the run may make entries in the directory, else the errno. Asked once per
    // listing: a run asks before every rename.
    [[nodiscard]] int WriteError() const;
    void RecordRename(const std::string& from, const std::string& to);

private:
    void Open(common::OpenedDirectory opened, Mp3Entries entries);
    void Take(const std::vector<common::DirectoryEntry>& entries, Mp3Entries which);

    std::string m_directory;
    common::FileDescriptor m_fd;
    int m_error = 0;
    std::vector<std::string> m_mp3Files;
    std::unordered_set<std::string> m_names;
    std::unordered_set<std::string> m_links; // MP3 files listed as links to files
    mutable std::optional<int> m_writeError;
};

} // namespace quillet
