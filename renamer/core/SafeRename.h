#pragma once

#include <string>

// Renaming that never replaces a file: on Linux rename() silently removes a file of the new
// name, which would lose it. Both names lie in the directory `dirFd` (AT_FDCWD for paths).
namespace quillet {

enum class RenameOutcome {
    Renamed,
    Exists,  // a file of the new name exists; nothing changed
    TooLong, // the new name is longer than the file system allows; nothing changed
    Unsafe,  // the file system can neither refuse to replace nor link; nothing changed
    Failed,  // any other refusal, `error` says which; nothing changed
};

struct RenameResult {
    RenameOutcome outcome = RenameOutcome::Failed;
    int error = 0; // errno of a Failed rename
};

// renameat2 with RENAME_NOREPLACE, or RenameByLink where the file system lacks it.
[[nodiscard]] RenameResult RenameNoReplace(int dirFd, const std::string& from,
                                           const std::string& to);

// link() refuses an existing name, so linking and then unlinking the old name never replaces.
// A program killed between the two calls leaves the file under both names; the next run sees
// that through IsSameFile and finishes the rename with FinishLinkRename.
[[nodiscard]] RenameResult RenameByLink(int dirFd, const std::string& from, const std::string& to);

// Whether both names are one regular file (the same inode), links not followed.
[[nodiscard]] bool IsSameFile(int dirFd, const std::string& a, const std::string& b);

// Removes `from` when it is the same file as `to`; Exists, and nothing removed, otherwise.
[[nodiscard]] RenameResult FinishLinkRename(int dirFd, const std::string& from,
                                            const std::string& to);

} // namespace quillet
