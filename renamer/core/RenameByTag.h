#pragma once

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/FileResult.h"

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <string>
#include <string_view>

namespace quillet {

class JournalWriter;

// What a run adds to each of its renames.
struct RenameContext {
    common::CodePage codePage;                                  // of the tags' text
    common::TagSource tagSource = common::TagSource::Id3v1Only; // which tag gives the fields
    JournalWriter* journal = nullptr; // takes each rename before it is made; none: no journal
};

// Renames the file `name` of the listed directory after its tag, following `templateText`
// (UTF-8): PlanRename, then ApplyRename on what it planned, so each file is checked at the
// moment it is renamed. Without `apply` nothing changes on disk, but `listing` still records
// the planned rename, so a dry run meets the same collisions as a real one.
[[nodiscard]] FileResult RenameByTag(DirectoryListing& listing, const std::string& name,
                                     std::string_view templateText, bool apply = true,
                                     const RenameContext& context = {});

} // namespace quillet
