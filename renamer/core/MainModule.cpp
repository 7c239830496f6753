#include "renamer/core/MainModule.h"

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/JournalWriter.h"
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
    m_fileCount = 0;
    // A run still going inside a pending event keeps its own copy; this one may change freely.
    std::vector<std::string> dirList;
    CollectDirs(m_basePath, dirList, m_hooks.yield, m_hooks.stopped);
    m_dirList = std::move(dirList);
    m_countOnly = true;
    const auto dirs = m_dirList;
    for (const auto& dir : dirs) {
        (void)ScanMP3Files(dir, {});
        if (Yield()) {
            break;
        }
    }
    return m_fileCount;
}

RenameContext MainModule::BeginRun(const std::string& directory,
                                   std::optional<JournalWriter>& journal) const {
    if (m_journals) {
        // The folder is made here; when it cannot be, each rename says why it was not made.
        (void)m_journals->Create();
        journal.emplace(*m_journals, directory);
    }
    return {.codePage = m_codePage, .journal = journal ? &*journal : nullptr};
}

void MainModule::EndRun(const std::optional<JournalWriter>& journal) {
    if (journal && !journal->Path().empty()) {
        m_lastJournal = journal->Path();
    }
}

std::int64_t MainModule::RenameTree(std::int64_t fileTotal) {
    m_fileTotal = fileTotal;
    m_countOnly = false;
    m_fileCount = 0;
    std::optional<JournalWriter> journal;
    const RenameContext context = BeginRun(m_basePath, journal);
    const auto dirs = m_dirList;
    for (const auto& dir : dirs) {
        if (!ScanMP3Files(dir, context)) {
            break;
        }
    }
    EndRun(journal);
    return m_fileCount;
}

bool MainModule::ScanMP3Files(const std::string& directory, const RenameContext& context) {
    // A directory named like an MP3 file ends the walk of the directory that holds it.
    DirectoryListing listing(directory, Mp3Entries::UpToFirstDirectory);
    if (m_countOnly) {
        m_fileCount += static_cast<std::int64_t>(listing.Mp3Files().size());
        return true;
    }
    for (const auto& name : listing.Mp3Files()) {
        if (m_fileCount > m_fileTotal) {
            return true;
        }
        const auto result = RenameByTag(listing, name, m_hooks.templateText(), true, context);
        if (m_hooks.fileDone) {
            m_hooks.fileDone(directory + name, result);
        }
        if (m_hooks.step) {
            m_hooks.step();
        }
        ++m_fileCount;
        if (Yield()) {
            return false;
        }
    }
    return true;
}

void MainModule::RenameFiles(const std::string& directory, const std::vector<std::string>& names) {
    DirectoryListing listing(common::WithTrailingSlash(directory), Mp3Entries::AllFiles);
    std::optional<JournalWriter> journal;
    const RenameContext context = BeginRun(listing.Directory(), journal);
    for (const auto& name : names) {
        const auto result = RenameByTag(listing, name, m_hooks.templateText(), true, context);
        if (m_hooks.fileDone) {
            m_hooks.fileDone(listing.Directory() + name, result);
        }
    }
    EndRun(journal);
}

} // namespace quillet
