#include "renamer/core/PlanRename.h"

#include "common/File_IO.h"
#include "common/TagLayout.h"
#include "renamer/core/SafeRename.h"
#include "renamer/core/TagName.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {
namespace {

FileOutcome FromName(NameOutcome outcome) {
    switch (outcome) {
    case NameOutcome::NoTag:
        return FileOutcome::NoTag;
    case NameOutcome::NoFieldValue:
        return FileOutcome::NoFieldValue;
    case NameOutcome::Separator:
        return FileOutcome::Separator;
    case NameOutcome::Control:
        return FileOutcome::Control;
    case NameOutcome::Hidden:
        return FileOutcome::Hidden;
    case NameOutcome::Named:
        break;
    }
    return FileOutcome::Renamed;
}

} // namespace

FileResult PlanRename(const DirectoryListing& listing, const std::string& name,
                      std::string_view templateText, common::CodePage codePage) {
    std::array<char, common::TagLayout::kTailSize> tail{};
    const auto read = common::ReadTail(listing.Fd(), name.c_str(), tail, listing.ListedType(name));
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
    auto tagName = BuildTagName(std::string_view(tail.data(), tail.size()), templateText, codePage);
    FileResult result{
        .outcome = FromName(tagName.outcome), .newName = std::move(tagName.name), .error = 0};
    if (result.outcome != FileOutcome::Renamed) {
        return result;
    }
    if (result.newName == name) {
        result.outcome = FileOutcome::SameName;
    } else if (result.newName.size() > NAME_MAX) {
        result.outcome = FileOutcome::TooLong;
    } else if (listing.IsTaken(result.newName) && !IsSameFile(listing.Fd(), name, result.newName)) {
        // The file itself under both names is a rename by link interrupted: applying finishes it.
        result.outcome = FileOutcome::NameTaken;
    } else if (const int error = listing.WriteError(); error != 0) {
        // A plan tells what the rename itself would meet in a directory it may not write.
        result.outcome = FileOutcome::Failed;
        result.error = error;
    }
    return result;
}

} // namespace quillet
