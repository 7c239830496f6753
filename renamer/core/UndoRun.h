#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

enum class UndoOutcome {
    Restored,     // back under its old name
    NewNameGone,  // nothing bears the new name any more; left alone
    OldNameTaken, // another file bears the old name again; left alone
    Failed,       // the file system refused; `error` says why
};

struct UndoneFile {
    std::string directory;
    std::string oldName;
    std::string newName;
    UndoOutcome outcome = UndoOutcome::Failed;
    int error = 0;
};

struct UndoResult {
    bool opened = false; // false: the journal could not be read; `error` says why (0: no journal)
    bool busy = false;   // a run still writes the journal; nothing was done
    std::size_t restored = 0;              // or, undoing nothing, would be
    std::vector<UndoneFile> restoredFiles; // the same, the newest rename first
    // Of the restored: a rename by link that was cut off between its link and its unlink, so
    // the file bore both names; the new name was removed.
    std::size_t completed = 0;
    // The last rename of a run that was killed before it could make it: already in place.
    std::size_t neverMade = 0;
    std::vector<UndoneFile> leftAlone;
    int error = 0;
};

// Renames every file of the journal back to its old name, the newest rename first, never over
// another file. Each one restored is marked in the journal, so undoing again skips it. Without
// `apply`, nothing changes on disk or in the journal: the result tells what an undo would do.
[[nodiscard]] UndoResult UndoRun(const std::string& journalPath, bool apply = true);

} // namespace quillet
