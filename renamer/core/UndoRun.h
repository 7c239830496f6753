#pragma once

#include "renamer/core/Journal.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

enum class UndoOutcome {
    Restored,     // back under its old name
    NotRenamed,   // the old name is there and the new one is not: the run never made it
    NewNameGone,  // nothing bears the new name any more; left alone
    OldNameTaken, // another file bears the old name again; left alone
    Refused,      // not a rename the renamer could have made; `refusal` says why
    Failed,       // the file system refused; `error` says why
};

struct UndoneFile {
    std::string directory;
    std::string oldName;
    std::string newName;
    UndoOutcome outcome = UndoOutcome::Failed;
    int error = 0;
    std::string refusal;
};

struct UndoResult {
    bool opened = false;      // false: the journal could not be read; `error` or `refusal` says why
    bool busy = false;        // a run still writes the journal; nothing was done
    std::size_t restored = 0; // or, undoing nothing, would be
    std::vector<UndoneFile> restoredFiles; // the same, the newest rename first
    // Of the restored: a rename by link that was cut off between its link and its unlink, so
    // the file bore both names; the new name was removed.
    std::size_t completed = 0;
    // Lines a killed run wrote for renames it never made: already in place.
    std::size_t neverMade = 0;
    std::vector<UndoneFile> notRenamed; // the same, file by file
    std::vector<UndoneFile> leftAlone;
    std::vector<DamagedLine> damagedLines; // of the journal, none of which could be undone
    int error = 0;
    std::string refusal;
    // The errno of a mark that could not be written to the journal: a later undo would try
    // the same renames again.
    int journalError = 0;
};

// Asked between tries for the lock of a journal that a run (or an undo) holds, with the
// number of tries so far; false gives up. A run just killed may hold it for a moment longer.
using LockRetry = std::function<bool(int tries)>;

// Waits 10 ms between tries, half a second at most.
[[nodiscard]] LockRetry WaitBrieflyForLock();

// Renames every file of the journal back to its old name, the newest rename first, never over
// another file. Each rename it tries is marked in the journal, restored or left alone with its
// reason, so that the next undo goes on to the run before. Only what a run could have done is
// undone: a plain MP3 file name in an absolute folder, a regular file. Without `apply`, nothing
// changes on disk or in the journal: the result tells what an undo would do.
[[nodiscard]] UndoResult UndoRun(const std::string& journalPath, bool apply = true,
                                 const LockRetry& retry = WaitBrieflyForLock());

} // namespace quillet
