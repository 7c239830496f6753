#include "renamer/core/RenameByTag.h"

#include "common/File_IO.h"
#include "common/TagLayout.h"
#include "renamer/core/JournalWriter.h"
#include "renamer/core/SafeRename.h"
#include "renamer/core/TagName.h"

#include <array>
#include <climits>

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

bool IsFailure(FileOutcome outcome) {
    switch (outcome) {
    case FileOutcome::Renamed:
    case FileOutcome::NoTag:
    case FileOutcome::NoFieldValue:
    case FileOutcome::SameName:
    case FileOutcome::NotRegular:
        return false;
    default:
        return true;
    }
}

FileResult RenameByTag(DirectoryListing& listing, const std::string& name,
                       std::string_view templateText, bool apply, const RenameContext& context) {
    std::array<char, common::TagLayout::kTailSize> tail{};
    const auto read = common::ReadTail(listing.Fd(), name.c_str(), tail);
    switch (read.status) {
    case common::TailStatus::NotRegular:
        return {.outcome = FileOutcome::NotRegular, .newName = {}, .error = 0};
    case common::TailStatus::CannotOpen:
    case common::TailStatus::ReadFailed:
        return {.outcome = FileOutcome::CannotOpen, .newName = {}, .error = read.error};
    case common::TailStatus::Read:
    case common::TailStatus::Short: // all NUL: no tag
        break;
    }
    auto tagName =
        BuildTagName(std::string_view(tail.data(), tail.size()), templateText, context.codePage);
    FileResult result{
        .outcome = FileOutcome::Renamed, .newName = std::move(tagName.name), .error = 0};
    switch (tagName.outcome) {
    case NameOutcome::NoTag:
        result.outcome = FileOutcome::NoTag;
        return result;
    case NameOutcome::NoFieldValue:
        result.outcome = FileOutcome::NoFieldValue;
        return result;
    case NameOutcome::Separator:
        result.outcome = FileOutcome::Separator;
        return result;
    case NameOutcome::Control:
        result.outcome = FileOutcome::Control;
        return result;
    case NameOutcome::Hidden:
        result.outcome = FileOutcome::Hidden;
        return result;
    case NameOutcome::Named:
        break;
    }

    std::size_t entry = 0; // of the rename's journal line
    if (result.newName == name) {
        result.outcome = FileOutcome::SameName;
    } else if (result.newName.size() > NAME_MAX) {
        result.outcome = FileOutcome::TooLong;
    } else if (listing.IsTaken(result.newName) && !IsSameFile(listing.Fd(), name, result.newName)) {
        result.outcome = FileOutcome::NameTaken;
    } else if (apply && context.journal != nullptr &&
               !context.journal->Record(listing.Directory(), name, result.newName, &entry)) {
        // A rename that could not be undone is not made.
        result.outcome = FileOutcome::NoJournal;
        result.error = context.journal->Error();
    } else if (apply) {
        // A new name already taken by the file itself is a rename by link interrupted between
        // its two steps: removing the old name finishes it; nothing else is ever removed. The
        // listing may be stale; the rename itself refuses to replace all the same.
        const auto renamed = listing.IsTaken(result.newName)
                                 ? FinishLinkRename(listing.Fd(), name, result.newName)
                                 : RenameNoReplace(listing.Fd(), name, result.newName);
        result.outcome = FromRename(renamed.outcome);
        result.error = renamed.error;
        if (result.outcome != FileOutcome::Renamed && context.journal != nullptr) {
            context.journal->Refused(entry);
        }
    }
    if (result.outcome == FileOutcome::Renamed) {
        listing.RecordRename(name, result.newName);
    }
    return result;
}

} // namespace quillet
