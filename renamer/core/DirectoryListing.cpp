#include "renamer/core/DirectoryListing.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace quillet {
namespace {

enum class Kind { File, Directory, Other };

// Links count as what they point to: a link to a directory is a directory to the pattern.
Kind KindOf(int dirFd, const dirent& entry) {
    if (entry.d_type == DT_REG) {
        return Kind::File;
    }
    if (entry.d_type == DT_DIR) {
        return Kind::Directory;
    }
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return Kind::Other; // fifos and devices: opening one could block or harm
    }
    struct stat st {};
    if (::fstatat(dirFd, entry.d_name, &st, 0) != 0) {
        return Kind::Other;
    }
    if (S_ISREG(st.st_mode)) {
        return Kind::File;
    }
    return S_ISDIR(st.st_mode) ? Kind::Directory : Kind::Other;
}

} // namespace

bool HasMp3Extension(const std::string& name) {
    static constexpr std::string_view kExtension = ".mp3";
    if (name.size() < kExtension.size()) {
        return false;
    }
    const auto tail = std::string_view(name).substr(name.size() - kExtension.size());
    return std::equal(tail.begin(), tail.end(), kExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

DirectoryListing::DirectoryListing(const std::string& directory, Mp3Entries entries)
    : m_directory(directory) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    m_readable = true;
    struct Entry {
        std::string name;
        Kind kind;
    };
    std::vector<Entry> mp3Entries;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        if (HasMp3Extension(name)) {
            mp3Entries.push_back({name, KindOf(::dirfd(dir), *entry)});
        }
        m_names.insert(std::move(name));
    }
    ::closedir(dir);

    // Sorted, so that every run meets the files in the same order.
    std::sort(mp3Entries.begin(), mp3Entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    for (auto& entry : mp3Entries) {
        if (entry.kind == Kind::Directory && entries == Mp3Entries::UpToFirstDirectory) {
            break;
        }
        if (entry.kind == Kind::File) {
            m_mp3Files.push_back(std::move(entry.name));
        }
    }
}

bool DirectoryListing::isTaken(const std::string& name) const {
    return m_names.contains(name);
}

void DirectoryListing::recordRename(const std::string& from, const std::string& to) {
    m_names.erase(from);
    m_names.insert(to);
}

} // namespace quillet
