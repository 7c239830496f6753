#include "renamer/core/SearchDIR.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace quillet {
namespace {

bool IsRealDirectory(int dirFd, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_DIR;
    }
    struct stat st {};
    return ::fstatat(dirFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> Subdirectories(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' && IsRealDirectory(::dirfd(dir), *entry)) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void CollectDirs(const std::string& directory, std::vector<std::string>& dirList,
                 const std::function<void()>& yield, const std::function<bool()>& stopped) {
    dirList.push_back(directory);
    for (const auto& name : Subdirectories(directory)) {
        CollectDirs(directory + name + '/', dirList, yield, stopped);
        if (yield) {
            yield();
        }
        if (stopped && stopped()) {
            return;
        }
    }
}

} // namespace quillet
