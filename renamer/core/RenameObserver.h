#pragma once

#include "renamer/core/FileResult.h"

#include <string>

namespace quillet {

// What a front end hears of a RenameRun: always on the thread that runs it, and in the order of
// a run on one thread, however many threads rename. Each event does nothing unless the front
// end shows it.
class RenameObserver {
public:
    RenameObserver() = default;
    RenameObserver(const RenameObserver&) = delete;
    RenameObserver& operator=(const RenameObserver&) = delete;
    virtual ~RenameObserver() = default;

    // One file `name` of `directory`: `result` holds its new name (in a plan, the name it
    // would get) or why it keeps its own. `directory` is as the run names it, ending in "/"
    // (as the user wrote it, so empty for a file named without one).
    virtual void FileDone(const std::string& /*directory*/, const std::string& /*name*/,
                          const FileResult& /*result*/) {}
    // A directory of a walk that could not be read, with its errno.
    virtual void DirectoryUnreadable(const std::string& /*directory*/, int /*error*/) {}
    // A symbolic link to a directory (its path) that a walk of the tree leaves out.
    virtual void LinkNotFollowed(const std::string& /*path*/) {}
    // The files of one directory have all been told, or one file named on its own.
    virtual void DirectoryDone() {}
    // Asked after each file is told: false ends the run there. A walk on several threads has
    // renamed ahead of what it told, and ends after the directories it has begun.
    [[nodiscard]] virtual bool GoOn() { return true; }
};

} // namespace quillet
