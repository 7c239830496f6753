#include "renamer/core/MainModule.h"

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/SearchDIR.h"

#include "common/PathText.h"

namespace quillet {

MainModule::MainModule(Hooks hooks)
    : m_hooks(std::move(hooks)) {}

bool MainModule::Yield() const {
    if (m_hooks.yield) {
        m_hooks.yield();
    }
    return m_hooks.stopped && m_hooks.stopped();
}

std::int64_t MainModule::ScanTree(const std::string& directory) {
    m_basePath = common::WithTrailingSlash(directory);
    // A run still going inside a pending event keeps its own copy; this one may change freely.
    std::vector<std::string> dirList;
    CollectDirs(m_basePath, dirList, m_hooks.yield, m_hooks.stopped);
    m_dirList = std::move(dirList);
    std::int64_t fileCount = 0;
    const auto dirs = m_dirList;
    for (const auto& dir : dirs) {
        // A directory named like an MP3 file ends the count of the directory that holds it.
        const DirectoryListing listing(dir, Mp3Entries::UpToFirstDirectory);
        fileCount += static_cast<std::int64_t>(listing.Mp3Files().size());
        if (Yield()) {
            break;
        }
    }
    return fileCount;
}

} // namespace quillet
