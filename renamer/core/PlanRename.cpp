/*
 * Works out what one listed file would be called, without touching the disk. The file's tags are
 * read first, then a name is built from them and the template, and last that name is tested
 * against the old name, the length limit, the listing and the directory's write permission. The
 * first obstacle met decides the outcome, so Renamed comes back only when every step has passed.
 */
#include "renamer/core/PlanRename.h"

#include "common/File_IO.h"
#include "common/TagLayout.h"
#include "renamer/core/SafeRename.h"
#include "renamer/core/TagName.h"

#include "common/TagRecord.h"
#include "tagsource/FileTags.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {
namespace {

// Named becomes Renamed, which is provisional here: PlanRename may still turn it into SameName,
// TooLong, NameTaken or Failed.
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

// What a file's tags give for its name: the ID3v1 tail, or the fields of the tag the source
// prefers.
struct ReadTags {
    common::TailResult read;
    std::array<char, common::TagLayout::kTailSize> tail{};
    std::optional<common::TagFields> fields;
    std::string problem;
};

ReadTags Read(const DirectoryListing& listing, const std::string& name, common::CodePage codePage,
              common::TagSource source) {
    ReadTags out;
    // This path leaves `fields` unset, which later sends PlanRename to the raw tail and the code
    // page.
    if (source == common::TagSource::Id3v1Only) {
        out.read = common::ReadTail(listing.Fd(), name.c_str(), out.tail, listing.ListedType(name));
        return out;
    }
    const tagsource::FileTags tags = tagsource::ReadFileTags(listing.Fd(), name.c_str(), codePage);
    out.read = tags.read;
    out.problem = tags.Problem();
    // A file shorter than the tail holds no ID3v1 tag, as ReadTail reads it.
    if (const auto last = tags.Id3v1Tail(out.tail.size())) {
        std::copy(last->begin(), last->end(), out.tail.begin());
    }
    const bool hasId3v1 =
        common::FindTagMarker(std::string_view(out.tail.data(), out.tail.size())).has_value();
    // The fields are copied because `tags` ends with this function. With no preferred tag `fields`
    // stays empty, and the name is built from the tail instead.
    if (const common::TagFields* preferred = tags.Preferred(source, hasId3v1)) {
        out.fields = *preferred;
    }
    return out;
}

} // namespace

FileResult PlanRename(const DirectoryListing& listing, const std::string& name,
                      std::string_view templateText, common::CodePage codePage,
                      common::TagSource source) {
    const ReadTags tags = Read(listing, name, codePage, source);
    const auto& read = tags.read;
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
    // Fields arrive with their text already read in `codePage`; the raw tail still needs it.
    auto tagName = tags.fields ? BuildTagName(*tags.fields, templateText)
                               : BuildTagName(std::string_view(tags.tail.data(), tags.tail.size()),
                                              templateText, codePage);
    FileResult result{.outcome = FromName(tagName.outcome),
                      .newName = std::move(tagName.name),
                      .error = 0,
                      .tagProblem = tags.problem};
    // Only a usable name goes on to the checks below. Those leave `newName` in place, so a refused
    // result still says which name was wanted.
    if (result.outcome != FileOutcome::Renamed) {
        return result;
    }
    // Tested first, so a file that already has its name is SameName even in a directory that may
    // not be written.
    if (result.newName == name) {
        result.outcome = FileOutcome::SameName;
    } else if (result.newName.size() > NAME_MAX) {
        // Both sides count bytes, not letters: 130 two-byte UTF-8 letters make 260, over Linux's
        // limit of 255.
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
