#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillet {

// Appends `directory` (a path ending in "/") and every directory below it to `dirList`, depth
// first, a directory before its subtrees, siblings sorted by name. Directories whose names
// begin with a dot are left out with everything below them; links are never walked into, so
// a link loop ends nothing; a directory that cannot be read is left out. `yield` runs after
// each directory below `directory`; once `stopped` says so, the walk ends there.
void CollectDirs(const std::string& directory, std::vector<std::string>& dirList,
                 const std::function<void()>& yield = {},
                 const std::function<bool()>& stopped = {});

} // namespace quillet
