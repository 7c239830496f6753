#pragma once

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/FileResult.h"

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <string>
#include <string_view>

namespace quillet {

// The new name of the file `name` of the listed directory after its tag, following
// `templateText` (UTF-8) with the tags' text in `codePage`: Renamed with the name the file
// would get, or the reason it keeps its own. Reads the file's tail and nothing changes on disk
// or in the listing; a rename that could not be made without replacing another entry of the
// listing is planned as NameTaken, and one in a directory the user may not write as Failed.
// Past "ID3v1 only", `source` says which tag gives the fields, and the file is read at its
// start too.
[[nodiscard]] FileResult PlanRename(const DirectoryListing& listing, const std::string& name,
                                    std::string_view templateText, common::CodePage codePage = {},
                                    common::TagSource source = common::TagSource::Id3v1Only);

} // namespace quillet
