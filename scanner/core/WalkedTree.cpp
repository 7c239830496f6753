/*
 * Collects the directories of one walk in the order they are reported and sums their files; both
 * are reset first, so a second walk replaces the first.
 */
#include "scanner/core/WalkedTree.h"

#include "scanner/core/ScanObserver.h"

void WalkedTree::WalkDirs(std::string_view root, ScanObserver& observer,
                          const ScanWalk::Excluded* excluded, bool followLinks) {
    m_directories.clear();
    m_fileTotal = 0;
    (void)ScanWalk::Walk(
        root, observer, excluded,
        [&](const std::shared_ptr<const ListedDirectory>& dir) {
            m_fileTotal += dir->files.size();
            m_directories.push_back(dir);
            return true;
        },
        followLinks);
    observer.FilesCounted(m_fileTotal);
}
