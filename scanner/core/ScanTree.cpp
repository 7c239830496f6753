/*
 * Lists a whole tree in memory and reads no file contents. One depth-first walk calls back for
 * each directory, and each call appends a record with the MP3 entries and the index of the parent.
 * Directories that cannot be read are collected here, not reported to the observer. WalkDirs first
 * clears the previous result, so one object can serve several runs.
 */
#include "scanner/core/ScanTree.h"

#include "scanner/core/ScanObserver.h"

#include "common/DirectoryWalk.h"
#include "common/PathText.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool IsExcluded(int dirFd, const std::string& name, const ScanTree::Excluded* excluded) {
    // Comparing names first spares an fstatat for nearly every entry. Device and inode then tell
    // the database from a file of the same name elsewhere; if fstatat fails, the entry stays
    // listed.
    if (excluded == nullptr || name != excluded->name) {
        return false;
    }
    struct stat st {};
    return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == excluded->device && st.st_ino == excluded->inode;
}

} // namespace

void ScanTree::WalkDirs(std::string_view root, ScanObserver& observer, const Excluded* excluded) {
    using Next = common::DirectoryWalk::Next;
    m_directories.clear();
    m_unreadable.clear();
    m_open.clear();
    m_fileTotal = 0;
    const common::DirectoryWalk walk;
    (void)walk.Walk(std::string(root),
                    {.directory =
                         [&](const common::DirectoryWalk::Directory& dir) {
                             observer.DirectoryEntered(dir.path);
                             // The walk is depth first: the parent is the last directory of one
                             // level up.
                             m_open.resize(dir.depth);
                             // At depth 2 the resize leaves the root and one directory of depth 1,
                             // whose index is last.
                             const std::size_t parent = dir.depth == 0 ? kNoParent : m_open.back();
                             // Both paths end in '/': "/m/" and "/m/rock/" give substr(3, 8 - 3 -
                             // 1), which is "rock".
                             const std::string name =
                                 dir.depth == 0
                                     ? std::string()
                                     : dir.path.substr(m_directories[parent].path.size(),
                                                       dir.path.size() -
                                                           m_directories[parent].path.size() - 1);
                             // The size before the push_back below is the index this directory
                             // will get.
                             m_open.push_back(m_directories.size());
                             Directory directory{dir.path, {}, parent, name};
                             for (const auto& entry : dir.entries) {
                                 if (entry.type != common::EntryType::Directory &&
                                     common::IsMp3Name(entry.name) &&
                                     !IsExcluded(dir.fd, entry.name, excluded)) {
                                     directory.files.push_back(entry.name);
                                 }
                             }
                             m_fileTotal += directory.files.size();
                             m_directories.push_back(std::move(directory));
                             return Next::Continue;
                         },
                     .unreadable =
                         [&](const std::string& path, int error) {
                             m_unreadable.push_back({path, error});
                             return Next::Continue;
                         }});
}
