#include "renamer/core/ApplyRename.h"

#include "renamer/core/JournalWriter.h"
#include "renamer/core/SafeRename.h"

namespace quillet {
namespace {

FileOutcome FromRename(RenameOutcome outcome) {
    switch (outcome) {
    case RenameOutcome::Renamed:
        return FileOutcome::Renamed;
    case RenameOutcome::Exists:
        return FileOutcome::NameTaken;
    case RenameOutcome::TooLong:
        return FileOutcome::TooLong;
    case RenameOutcome::Unsafe:
        return FileOutcome::Unsafe;
    case RenameOutcome::Failed:
        break;
    }
    return FileOutcome::Failed;
}

} // namespace

FileResult ApplyRename(DirectoryListing& listing, const std::string& name,
                       const std::string& newName, JournalWriter* journal) {
    FileResult result{.outcome = FileOutcome::Renamed, .newName = newName, .error = 0};
    std::size_t entry = 0; // of the rename's journal line
    if (journal != nullptr && !journal->Record(listing.Directory(), name, newName, &entry)) {
        // A rename that could not be undone is not made.
        result.outcome = FileOutcome::NoJournal;
        result.error = journal->Error();
        return result;
    }
    // A new name already taken by the file itself is a rename by link interrupted between its
    // two steps: removing the old name finishes it; nothing else is ever removed. The listing
    // may be stale; the rename itself refuses to replace all the same.
    const auto renamed = listing.IsTaken(newName) ? FinishLinkRename(listing.Fd(), name, newName)
                                                  : RenameNoReplace(listing.Fd(), name, newName);
    result.outcome = FromRename(renamed.outcome);
    result.error = renamed.error;
    if (result.outcome != FileOutcome::Renamed) {
        if (journal != nullptr) {
            journal->Refused(entry);
        }
        return result;
    }
    listing.RecordRename(name, newName);
    return result;
}

} // namespace quillet
