#pragma once

#include "renamer/core/DirectoryListing.h"

#include "common/CodePage.h"

#include <string>
#include <string_view>

namespace quillet {

enum class FileOutcome {
    Renamed,      // or, without applying, would be
    NoTag,        // no "tag" in the file's last 130 bytes
    NoFieldValue, // the template's fields are all empty
    Separator,    // the new name holds a "/" or a "\"
    Control,      // the new name holds a control character
    Hidden,       // the new name begins with "."
    CannotOpen,   // the file cannot be opened for reading; `error` says why
    NotRegular,   // no longer a regular file (a FIFO or device in its place): never read
    SameName,     // the file already bears its new name
    NameTaken,    // another entry bears the new name
    TooLong,      // the new name is longer than a file name may be
    Unsafe,       // the file system offers no rename that refuses to replace
    Failed,       // the file system refused the rename; `error` says why
    NoJournal,    // the undo journal could not be written, so the rename was not made
};

struct FileResult {
    FileOutcome outcome = FileOutcome::Failed;
    std::string newName; // the name the tag gives, where there is one
    int error = 0;
};

class JournalWriter;

// What a run adds to each of its renames.
struct RenameContext {
    common::CodePage codePage;        // of the tags' text
    JournalWriter* journal = nullptr; // takes each rename before it is made; none: no journal
};

// A file with a usable tag that keeps its name against the user's wish.
[[nodiscard]] bool IsFailure(FileOutcome outcome);

// Renames the file `name` of the listed directory after its tag, following `templateText`
// (UTF-8). Without `apply` nothing changes on disk, but `listing` still records the rename, so
// a dry run meets the same collisions as a real one.
[[nodiscard]] FileResult RenameByTag(DirectoryListing& listing, const std::string& name,
                                     std::string_view templateText, bool apply = true,
                                     const RenameContext& context = {});

} // namespace quillet
