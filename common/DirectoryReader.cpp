#include "common/DirectoryReader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace common {
namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

EntryType TypeOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return EntryType::File;
    }
    if (S_ISDIR(mode)) {
        return EntryType::Directory;
    }
    return S_ISLNK(mode) ? EntryType::Symlink : EntryType::Other;
}

EntryType TypeOf(int dirFd, const dirent& entry) {
    switch (entry.d_type) {
    case DT_REG:
        return EntryType::File;
    case DT_DIR:
        return EntryType::Directory;
    case DT_LNK:
        return EntryType::Symlink;
    case DT_UNKNOWN: {
        // Some file systems leave the type to a stat of its own.
        struct stat st {};
        if (::fstatat(dirFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            return EntryType::Other;
        }
        return TypeOfMode(st.st_mode);
    }
    default:
        return EntryType::Other;
    }
}

// The first eight bytes of a name as one number, in the names' order; a shorter name is padded
// with zeros, which no name holds, so it still comes before every longer one it begins.
std::uint64_t NamePrefix(const std::string& name) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < sizeof prefix; ++i) {
        prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0U);
    }
    return prefix;
}

OpenedDirectory Opened(int fd) {
    return {FileDescriptor(fd), fd < 0 ? errno : 0};
}

} // namespace

OpenedDirectory OpenDirectoryPath(const std::string& path) {
    if (path.size() < PATH_MAX) {
        return Opened(::open(path.empty() ? "." : path.c_str(), kDirectoryFlags));
    }
    // Too long for one call: open it a piece at a time, each piece relative to the last.
    FileDescriptor at(::open(path.front() == '/' ? "/" : ".", kDirectoryFlags));
    std::string_view rest(path);
    while (at.IsOpen()) {
        rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
        if (rest.size() < PATH_MAX) {
            return Opened(::openat(at.Get(), rest.empty() ? "." : std::string(rest).c_str(),
                                   kDirectoryFlags));
        }
        const auto cut = rest.rfind('/', PATH_MAX - 1);
        if (cut == std::string_view::npos || cut == 0) {
            return {FileDescriptor(), ENAMETOOLONG};
        }
        at.Reset(::openat(at.Get(), std::string(rest.substr(0, cut)).c_str(), kDirectoryFlags));
        rest.remove_prefix(cut);
    }
    return {FileDescriptor(), errno};
}

OpenedDirectory OpenSubdirectory(int parentFd, const std::string& name) {
    return Opened(::openat(parentFd, name.c_str(), kDirectoryFlags | O_NOFOLLOW));
}

DirectoryContents ListDirectory(int dirFd) {
    DirectoryContents contents;
    // A descriptor of its own: fdopendir takes over what it is given, and the caller keeps
    // using `dirFd`.
    const int own = ::openat(dirFd, ".", kDirectoryFlags);
    DIR* dir = own < 0 ? nullptr : ::fdopendir(own);
    if (dir == nullptr) {
        contents.error = errno;
        if (own >= 0) {
            ::close(own);
        }
        return contents;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            contents.error = errno;
            break;
        }
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        contents.entries.push_back({std::string(name), TypeOf(dirFd, *entry), entry->d_ino});
    }
    ::closedir(dir);
    SortByName(contents.entries);
    return contents;
}

void SortByName(std::vector<DirectoryEntry>& entries) {
    // A scan sorts every directory it lists: numbers settle nearly every comparison without
    // reaching into the names, and each entry moves once instead of at every swap.
    struct Key {
        std::uint64_t prefix;
        std::size_t index;
    };
    if (entries.size() < 2) {
        return;
    }
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys.push_back({NamePrefix(entries[i].name), i});
    }
    std::sort(keys.begin(), keys.end(), [&entries](const Key& a, const Key& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        return entries[a.index].name < entries[b.index].name;
    });
    std::vector<DirectoryEntry> sorted;
    sorted.reserve(entries.size());
    for (const Key& key : keys) {
        sorted.push_back(std::move(entries[key.index]));
    }
    entries = std::move(sorted);
}

EntryType FollowedType(int dirFd, const DirectoryEntry& entry) {
    if (entry.type != EntryType::Symlink) {
        return entry.type;
    }
    struct stat st {};
    if (::fstatat(dirFd, entry.name.c_str(), &st, 0) != 0) {
        return EntryType::Other;
    }
    const EntryType type = TypeOfMode(st.st_mode);
    return type == EntryType::Symlink ? EntryType::Other : type;
}

} // namespace common
