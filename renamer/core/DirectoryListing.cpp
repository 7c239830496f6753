/*
 * Reads a directory once and keeps its descriptor with three collections: all names for clash
 * checks, the MP3 names to work on, and those among them that are links. The constructors differ
 * in how they get the descriptor, and all fill the collections through Take. A failed open or read
 * leaves its errno in m_error and the collections empty.
 */
#include "renamer/core/DirectoryListing.h"

#include "common/PathText.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {

DirectoryListing::DirectoryListing(const std::string& directory, Mp3Entries entries)
    : m_directory(directory) {
    Open(common::OpenDirectoryPath(directory), entries);
}

DirectoryListing::DirectoryListing(const std::string& top, const std::string& directory,
                                   Mp3Entries entries)
    : m_directory(directory) {
    auto opened = common::OpenDirectoryPath(top);
    if (directory.starts_with(top)) {
        std::string_view rest = std::string_view(directory).substr(top.size());
        // With top "/m/" and directory "/m/a/b/" this opens "a", then "b" relative to it. Empty
        // parts from doubled slashes are skipped, and a failed step ends the loop with its error
        // kept in opened.
        while (opened.fd.IsOpen() && !rest.empty()) {
            const std::size_t slash = rest.find('/');
            const std::string part(rest.substr(0, slash));
            rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
            if (!part.empty()) {
                opened = common::OpenSubdirectory(opened.fd.Get(), part);
            }
        }
    } else {
        opened = common::OpenDirectoryPath(directory);
    }
    Open(std::move(opened), entries);
}

void DirectoryListing::Open(common::OpenedDirectory opened, Mp3Entries entries) {
    if (!opened.fd.IsOpen()) {
        m_error = opened.error;
        return;
    }
    m_fd = std::move(opened.fd);
    const auto contents = common::ListDirectory(m_fd.Get());
    if (contents.error != 0) {
        m_error = contents.error;
        return;
    }
    Take(contents.entries, entries);
}

DirectoryListing::DirectoryListing(const std::string& directory, int dirFd,
                                   const std::vector<common::DirectoryEntry>& entries,
                                   Mp3Entries which)
    : m_directory(directory)
    , m_fd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)) {
    // The duplicate belongs to this listing, so the caller may close its own descriptor.
    if (!m_fd.IsOpen()) {
        m_error = errno;
        return;
    }
    Take(entries, which);
}

void DirectoryListing::Take(const std::vector<common::DirectoryEntry>& entries, Mp3Entries which) {
    // The entries come sorted, so every run meets the files in the same order.
    bool ended = false;
    for (const auto& entry : entries) {
        // Comes before the filter, since an entry of any kind, even one after the list has ended,
        // can block a new name.
        m_names.insert(entry.name);
        if (ended || !common::IsMp3Name(entry.name)) {
            continue;
        }
        // Links count as what they point to: a link to a directory is a directory to the
        // pattern. FIFOs and devices are left out: opening one could block or harm.
        const auto type = common::FollowedType(m_fd.Get(), entry);
        if (type == common::EntryType::Directory && which == Mp3Entries::UpToFirstDirectory) {
            ended = true;
        } else if (type == common::EntryType::File) {
            m_mp3Files.push_back(entry.name);
            if (entry.type == common::EntryType::Symlink) {
                m_links.insert(entry.name);
            }
        }
    }
}

bool DirectoryListing::IsTaken(const std::string& name) const {
    return m_names.contains(name);
}

int DirectoryListing::WriteError() const {
    // The first answer is kept, success included, so a later change of permissions goes unnoticed
    // here.
    if (!m_writeError) {
        m_writeError = ::faccessat(m_fd.Get(), ".", W_OK, AT_EACCESS) == 0 ? 0 : errno;
    }
    return *m_writeError;
}

void DirectoryListing::RecordRename(const std::string& from, const std::string& to) {
    // Frees the old name for a later file. m_mp3Files stays as read, so a loop over it is not
    // disturbed.
    m_names.erase(from);
    m_names.insert(to);
}

} // namespace quillet
