#pragma once

#include <string>

namespace quillet {

enum class FileOutcome {
    Renamed,      // or, in a plan, would be
    NoTag,        // no "tag" in the file's last 130 bytes
    NoFieldValue, // the template's fields are all empty
    Separator,    // the new name holds a "/" or a "\"
    Control,      // the new name holds a control character
    Hidden,       // the new name begins with "."
    CannotOpen,   // the file cannot be opened for reading; `error` says why, where it is known
    NotRegular,   // no longer a regular file (a FIFO or device in its place): never read
    NotMp3,       // named on its own, but its name does not end in ".mp3"
    SameName,     // the file already bears its new name
    NameTaken,    // another entry bears the new name
    TooLong,      // the new name is longer than a file name may be
    Unsafe,       // the file system offers no rename that refuses to replace
    Failed,       // the file system refused the rename; `error` says why
    NoJournal,    // the undo journal could not be written, so the rename was not made
    Changed,      // its tag now gives another name than the one planned: left alone
};

// What became of one file: its new name, or the reason it keeps its old one.
struct FileResult {
    FileOutcome outcome = FileOutcome::Failed;
    std::string newName; // the name the tag gives, where there is one
    int error = 0;
    std::string tagProblem{}; // why its ID3v2 or APEv2 tag could not be read whole
};

// A file with a usable tag that keeps its name against the user's wish.
[[nodiscard]] bool IsFailure(FileOutcome outcome);

} // namespace quillet
