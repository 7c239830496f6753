#pragma once

#include "scanner/core/ListedDirectory.h"
#include "scanner/core/ScanWalk.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ScanObserver;

// The whole tree listed before a line is read, so that a progress bar knows its end from the
// start. What it holds grows with the tree; a run that needs no total reads while it walks.
class WalkedTree {
public:
    // `root` gets a trailing '/' when it lacks one. The observer hears FilesCounted at the end.
    void WalkDirs(std::string_view root, ScanObserver& observer,
                  const ScanWalk::Excluded* excluded = nullptr, bool followLinks = false);

    [[nodiscard]] const std::vector<std::shared_ptr<const ListedDirectory>>& Directories() const {
        return m_directories;
    }
    [[nodiscard]] std::uint64_t FileTotal() const { return m_fileTotal; }

private:
    std::vector<std::shared_ptr<const ListedDirectory>> m_directories;
    std::uint64_t m_fileTotal = 0;
};
