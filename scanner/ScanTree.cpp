/*
 * Walks a directory tree and keeps the sorted MP3 names of each directory in memory for a later
 * pass. ListDirectory reads one directory and uses KindOf and IsMp3Name to split its entries into
 * subdirectories and files. WalkDirs drives it from a stack and tells the observer about each
 * directory before reading it. A second WalkDirs discards the earlier result.
 */
#include "scanner/ScanTree.h"

#include "scanner/ScanObserver.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

enum class Kind { PlainDirectory, Other };

Kind KindOf(DIR* dir, const dirent& entry) {
    switch (entry.d_type) {
    case DT_DIR:
        return Kind::PlainDirectory;
    case DT_UNKNOWN: {
        // Some file systems leave the type to a stat of its own; links are not followed.
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(st.st_mode)) {
            return Kind::PlainDirectory;
        }
        // A failed stat ends here too, so the entry is still listed if its name fits.
        return Kind::Other;
    }
    default:
        return Kind::Other;
    }
}

// The entries of one directory: subdirectories to walk and MP3 entries, both sorted.
void ListDirectory(const std::string& path, std::vector<std::string>& subdirs,
                   std::vector<std::string>& files) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (KindOf(dir, *entry) == Kind::PlainDirectory) {
            // This also drops "." and "..", which would otherwise send the walk back into the same
            // directory and its parent.
            if (!name.starts_with('.')) {
                subdirs.emplace_back(name);
            }
        } else if (ScanTree::IsMp3Name(name)) {
            files.emplace_back(name);
        }
    }
    ::closedir(dir);
    std::sort(subdirs.begin(), subdirs.end());
    std::sort(files.begin(), files.end());
}

} // namespace

bool ScanTree::IsMp3Name(std::string_view name) {
    // The name ".mp3" alone has four characters and passes.
    if (name.size() < 4) {
        return false;
    }
    const auto ext = name.substr(name.size() - 4);
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return ext[0] == '.' && lower(ext[1]) == 'm' && lower(ext[2]) == 'p' && ext[3] == '3';
}

void ScanTree::WalkDirs(std::string_view root, ScanObserver& observer) {
    m_directories.clear();
    m_fileTotal = 0;
    std::string start(root);
    if (!start.ends_with('/')) {
        start.push_back('/');
    }
    // An explicit stack instead of recursion: the tree's depth is the user's, not ours.
    std::vector<std::string> pending{std::move(start)};
    std::vector<std::string> subdirs;
    while (!pending.empty()) {
        // Moved out of the stack before pop_back destroys the slot; the pushes below may
        // reallocate the stack, so no reference into it is kept.
        Directory directory{std::move(pending.back()), {}};
        pending.pop_back();
        observer.DirectoryEntered(directory.path);
        subdirs.clear();
        ListDirectory(directory.path, subdirs, directory.files);
        // Pushed in reverse because the last one pushed is popped first: with subdirectories "a"
        // and "b", "b" goes in before "a", and everything below "a" is walked before "b".
        for (auto it = subdirs.rbegin(); it != subdirs.rend(); ++it) {
            pending.push_back(directory.path + *it + '/');
        }
        // Counted before the move below takes the file list away.
        m_fileTotal += directory.files.size();
        m_directories.push_back(std::move(directory));
    }
}
