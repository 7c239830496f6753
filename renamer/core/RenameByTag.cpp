#include "renamer/core/RenameByTag.h"

#include "renamer/core/ApplyRename.h"
#include "renamer/core/PlanRename.h"

namespace quillet {

FileResult RenameByTag(DirectoryListing& listing, const std::string& name,
                       std::string_view templateText, bool apply, const RenameContext& context) {
    auto planned = PlanRename(listing, name, templateText, context.codePage);
    if (planned.outcome != FileOutcome::Renamed) {
        return planned;
    }
    if (apply) {
        return ApplyRename(listing, name, planned.newName, context.journal);
    }
    listing.RecordRename(name, planned.newName);
    return planned;
}

} // namespace quillet
