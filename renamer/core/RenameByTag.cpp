/*
 * Plans one rename and then either makes it or only notes it in the listing, so the next file is
 * planned against the updated names.
 */
#include "renamer/core/RenameByTag.h"

#include "renamer/core/ApplyRename.h"
#include "renamer/core/PlanRename.h"

namespace quillet {

FileResult RenameByTag(DirectoryListing& listing, const std::string& name,
                       std::string_view templateText, bool apply, const RenameContext& context) {
    auto planned = PlanRename(listing, name, templateText, context.codePage, context.tagSource);
    if (planned.outcome != FileOutcome::Renamed) {
        return planned;
    }
    if (apply) {
        auto applied = ApplyRename(listing, name, planned.newName, context.journal);
        // The applied result replaces the planned one, so the tag problem found while planning is
        // carried over.
        applied.tagProblem = std::move(planned.tagProblem);
        return applied;
    }
    listing.RecordRename(name, planned.newName);
    return planned;
}

} // namespace quillet
