#pragma once

#include "renamer/core/JournalDirectory.h"
#include "renamer/core/RenameByTag.h"
#include "renamer/core/RenameObserver.h"
#include "renamer/core/RunReport.h"

#include "common/CodePage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillet {

// A directory walked as the run goes, every MP3 file beside its subdirectories; with `recurse`
// the whole tree below it, but no directory whose name begins with a dot.
struct WalkedDirectory {
    std::string path; // as the user wrote it
};

// The tree the window counted, walked again as the run starts: through directory descriptors,
// never into a link, no directory whose name begins with a dot, so a folder swapped for a link
// since the count leads nowhere outside the tree. A directory named like an MP3 file ends the
// files of the directory that holds it, and the run handles at most `fileTotal` + 1 files,
// whatever the directories hold by now.
struct CountedTree {
    std::string top;
    std::int64_t fileTotal = 0;
};

// Files of one directory by their bare names, as a list showed them.
struct DirectoryFiles {
    std::string directory;
    std::vector<std::string> names;
};

// Files named by their paths, each checked to be an MP3 file before it is read.
struct NamedFiles {
    std::vector<std::string> paths;
};

// One rename a plan showed: the file `name` of `directory` (ending in "/") to `newName`.
struct PlannedFile {
    std::string directory;
    std::string name;
    std::string newName;
};

// The renames of a plan the user has seen, made in its order and nothing else. Each file is
// checked again as a run checks it, and one whose tag now gives another name is left alone.
// The folders below `directory` are opened from it down, never through a link.
struct PlannedFiles {
    std::string directory; // the folder the plan was made for
    std::vector<PlannedFile> files;
};

using RenameEntries =
    std::variant<WalkedDirectory, CountedTree, DirectoryFiles, NamedFiles, PlannedFiles>;

struct RenameOptions {
    RenameEntries entries;
    bool recurse = false; // a walked directory: the subdirectories too
    // A walked tree: symbolic links to directories too, each directory once.
    bool followLinks = false;
    // Directories of a walk renamed at a time, each with its listing and its collisions on one
    // thread; the other entries take one thread.
    unsigned jobs = 1;
    // Without it the run is a plan: nothing changes on disk, each file is told with the name it
    // would get, and later files of its directory meet that name as taken.
    bool apply = true;
    // The template, read again before each file on the thread that renames it, so an edit
    // during a run applies from the next file on.
    std::function<std::string()> templateText;
    common::CodePage codePage;                                  // of the tags' text
    common::TagSource tagSource = common::TagSource::Id3v1Only; // which tag gives the fields
    // Where an applied run writes its undo journal, at its first rename; none: no journal.
    std::optional<JournalDirectory> journals;
};

// One rename run over its entries, for the window and the command line alike: each file is
// planned and, when the run applies, renamed at once, then told to the observer.
class RenameRun {
public:
    RenameRun(RenameOptions options, RenameObserver& observer);

    // What the run did; every file it handled has been told by then.
    [[nodiscard]] RunReport Run();

private:
    // What the files of one walked directory came to, told once the directory is done.
    struct Part {
        std::string directory;
        int error = 0; // errno of a directory that could not be read
        std::vector<std::pair<std::string, FileResult>> files;
        std::vector<std::string> linksNotFollowed; // names, told before the files
    };

    void Feed(const WalkedDirectory& entries);
    void Feed(const CountedTree& entries);
    void Feed(const DirectoryFiles& entries);
    void Feed(const NamedFiles& entries);
    void Feed(const PlannedFiles& entries);

    // The folder the run was started on, as its journal keeps it.
    [[nodiscard]] std::string RunDirectory() const;
    // Safe on several threads for different listings.
    [[nodiscard]] FileResult File(DirectoryListing& listing, const std::string& name) const;
    [[nodiscard]] Part RenameListing(DirectoryListing& listing) const;
    [[nodiscard]] FileResult Planned(DirectoryListing& listing, const PlannedFile& file) const;
    [[nodiscard]] FileResult NamedFile(std::map<std::string, DirectoryListing>& listings,
                                       const std::string& directory, const std::string& name) const;
    // False once the observer ends the run.
    [[nodiscard]] bool Tell(const std::string& directory, const std::string& name,
                            const FileResult& result);
    void Tell(const Part& part);

    RenameOptions m_options;
    RenameObserver& m_observer;
    RenameContext m_context;
    RunReport m_report;
    bool m_stopped = false;
};

} // namespace quillet
