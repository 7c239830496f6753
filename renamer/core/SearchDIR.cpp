/*
 * Lists a directory and those below it by handing DirectoryWalk a visitor that fills the caller's
 * list.
 */
#include "renamer/core/SearchDIR.h"

#include "common/DirectoryWalk.h"

namespace quillet {

void CollectDirs(const std::string& directory, std::vector<std::string>& dirList,
                 const std::function<void()>& yield, const std::function<bool()>& stopped) {
    using Next = common::DirectoryWalk::Next;
    const common::DirectoryWalk walk;
    const auto visit = [&](const common::DirectoryWalk::Directory& dir) {
        dirList.push_back(dir.path);
        // The starting directory is listed without a yield or a look at `stopped`, so it is in the
        // list even when the stop came earlier.
        if (dir.depth == 0) {
            return Next::Continue;
        }
        if (yield) {
            yield();
        }
        return stopped && stopped() ? Next::Stop : Next::Continue;
    };
    (void)walk.Walk(directory, {.directory = visit, .unreadable = {}});
}

} // namespace quillet
