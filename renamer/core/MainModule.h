#pragma once

#include "renamer/core/JournalDirectory.h"
#include "renamer/core/RenameByTag.h"

#include "common/CodePage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// The walk state the window's handlers share, and the runs that use it. Holds no widget: the
// window hands in what it must be asked or told through the hooks.
class MainModule {
public:
    struct Hooks {
        std::function<std::string()> templateText; // read again at each file
        std::function<void()> yield;               // lets pending window events run
        std::function<void()> step;                // one step of the progress bar
        std::function<void(const std::string& path, const FileResult&)> fileDone;
        std::function<bool()> stopped; // the program is closing: end the walk after this file
    };

    explicit MainModule(Hooks hooks);

    // Collects the tree below `directory` into the directory list and counts its MP3 files.
    [[nodiscard]] std::int64_t ScanTree(const std::string& directory);

    // Renames the files of the last scanned tree; handles at most `fileTotal` + 1 of them.
    // Returns the number handled.
    [[nodiscard]] std::int64_t RenameTree(std::int64_t fileTotal);

    // Renames the given files of one directory, without steps or pending events in between.
    void RenameFiles(const std::string& directory, const std::vector<std::string>& names);

    // The code page the runs read the tags in.
    void SetCodePage(common::CodePage page) { m_codePage = page; }
    // Where the runs write their undo journals; without one they write none.
    void SetJournalDirectory(std::optional<JournalDirectory> directory) {
        m_journals = std::move(directory);
    }
    // The journal of the last run that renamed a file; empty when there is none.
    [[nodiscard]] const std::string& LastJournal() const { return m_lastJournal; }

    [[nodiscard]] const std::vector<std::string>& DirList() const { return m_dirList; }
    [[nodiscard]] const std::string& BasePath() const { return m_basePath; }

private:
    // False when the walk must end.
    [[nodiscard]] bool ScanMP3Files(const std::string& directory, const RenameContext& context);
    // The context of a run; `journal` is filled when the run keeps one.
    [[nodiscard]] RenameContext BeginRun(const std::string& directory,
                                         std::optional<JournalWriter>& journal) const;
    void EndRun(const std::optional<JournalWriter>& journal);
    // Lets pending events run; true when the walk must end.
    [[nodiscard]] bool Yield() const;

    Hooks m_hooks;
    std::string m_basePath;
    std::vector<std::string> m_dirList;
    std::int64_t m_fileCount = 0;
    std::int64_t m_fileTotal = 0;
    bool m_countOnly = true;
    common::CodePage m_codePage;
    std::optional<JournalDirectory> m_journals;
    std::string m_lastJournal;
};

} // namespace quillet
