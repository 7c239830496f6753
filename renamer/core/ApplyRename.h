#pragma once

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/FileResult.h"

#include <string>

namespace quillet {

class JournalWriter;

// Renames the file `name` of the listed directory to `newName`, a rename PlanRename planned:
// its line goes to `journal` (where there is one) before the rename is made, and the rename
// never replaces another file, whatever changed since the plan. Renamed, and recorded in the
// listing, or the reason the file keeps its name.
[[nodiscard]] FileResult ApplyRename(DirectoryListing& listing, const std::string& name,
                                     const std::string& newName, JournalWriter* journal);

} // namespace quillet
