/*
 * Walks a tree and hands over each directory's listing as soon as it is made, so the receiver need
 * not wait for the whole tree. Listings are shared: each holds its parent, while the walk itself
 * keeps just those from the root to the current directory. Unreadable directories go to the
 * observer and the walk continues past them.
 */
#include "scanner/core/ScanWalk.h"

#include "scanner/core/ScanObserver.h"

#include "common/DirectoryWalk.h"
#include "common/PathText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

bool ScanWalk::Excludes(int dirFd, const std::string& name, const Excluded* excluded) {
    if (excluded == nullptr || name != excluded->name) {
        return false;
    }
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW examines the entry itself: a symbolic link to the database has its own
    // inode, so it is not excluded even under the same name.
    return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == excluded->device && st.st_ino == excluded->inode;
}

bool ScanWalk::Walk(std::string_view root, ScanObserver& observer, const Excluded* excluded,
                    const Listed& listed, bool followLinks, unsigned listingThreads) {
    using Next = common::DirectoryWalk::Next;
    // The directories from the root down to the one being listed.
    std::vector<std::shared_ptr<const ListedDirectory>> open;
    const common::DirectoryWalk walk(
        {.followLinks = followLinks, .listingThreads = listingThreads});
    return walk.Walk(
        std::string(root),
        {.directory =
             [&](const common::DirectoryWalk::Directory& dir) {
                 observer.DirectoryEntered(dir.path);
                 for (const auto& link : dir.linksNotFollowed) {
                     observer.LinkNotFollowed(dir.path + link);
                 }
                 // The walk is depth first: the parent is the last directory of one level up.
                 open.resize(dir.depth);
                 auto listing = std::make_shared<ListedDirectory>();
                 listing->path = dir.path;
                 listing->throughLink = dir.throughLink;
                 if (dir.depth != 0) {
                     // This shared pointer keeps the parent alive after `open` has dropped it, for
                     // as long as a child's listing is in use.
                     listing->parent = open.back();
                     // With "/m/" and "/m/cd1/" the name starts at 3 and is 7 - 3 - 1 = 3 long:
                     // "cd1".
                     const std::size_t start = listing->parent->path.size();
                     listing->name = dir.path.substr(start, dir.path.size() - start - 1);
                 }
                 for (const auto& entry : dir.entries) {
                     if (entry.type != common::EntryType::Directory &&
                         common::IsMp3Name(entry.name) && !Excludes(dir.fd, entry.name, excluded)) {
                         listing->files.push_back(entry);
                     }
                 }
                 // Pushed before the callback runs, since the children visited next take their
                 // parent from `open`.
                 open.push_back(listing);
                 return listed(open.back()) ? Next::Continue : Next::Stop;
             },
         .unreadable =
             [&](const std::string& path, int error) {
                 observer.DirectoryUnreadable(path, error);
                 return Next::Continue;
             }});
}
