#include "renamer/core/RenameRun.h"

#include "renamer/core/ApplyRename.h"
#include "renamer/core/JournalWriter.h"
#include "renamer/core/PlanRename.h"

#include "common/DirectoryWalk.h"
#include "common/OrderedPool.h"
#include "common/PathText.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace quillet {

RenameRun::RenameRun(RenameOptions options, RenameObserver& observer)
    : m_options(std::move(options))
    , m_observer(observer) {}

RunReport RenameRun::Run() {
    m_report = {};
    m_stopped = false;
    std::optional<JournalWriter> journal;
    if (m_options.apply && m_options.journals) {
        // The folder is made here; when it cannot be, each rename says why it was not made.
        (void)m_options.journals->Create();
        journal.emplace(*m_options.journals, RunDirectory());
    }
    m_context = {.codePage = m_options.codePage,
                 .tagSource = m_options.tagSource,
                 .journal = journal ? &*journal : nullptr};
    std::visit([this](const auto& entries) { Feed(entries); }, m_options.entries);
    m_context.journal = nullptr;
    return std::move(m_report);
}

std::string RenameRun::RunDirectory() const {
    if (const auto* walked = std::get_if<WalkedDirectory>(&m_options.entries)) {
        return walked->path;
    }
    if (const auto* tree = std::get_if<CountedTree>(&m_options.entries)) {
        return common::WithTrailingSlash(tree->top);
    }
    if (const auto* planned = std::get_if<PlannedFiles>(&m_options.entries)) {
        return planned->directory;
    }
    if (const auto* files = std::get_if<DirectoryFiles>(&m_options.entries)) {
        return common::WithTrailingSlash(files->directory);
    }
    const auto& paths = std::get<NamedFiles>(m_options.entries).paths;
    const auto slash = paths.empty() ? std::string::npos : paths.front().rfind('/');
    return slash == std::string::npos ? std::string(".") : paths.front().substr(0, slash + 1);
}

FileResult RenameRun::File(DirectoryListing& listing, const std::string& name) const {
    return RenameByTag(listing, name, m_options.templateText(), m_options.apply, m_context);
}

bool RenameRun::Tell(const std::string& directory, const std::string& name,
                     const FileResult& result) {
    m_report.Add(result);
    m_observer.FileDone(directory, name, result);
    m_stopped = m_stopped || !m_observer.GoOn();
    return !m_stopped;
}

void RenameRun::Tell(const Part& part) {
    if (part.error != 0) {
        m_report.AddUnreadableDirectory();
        m_observer.DirectoryUnreadable(part.directory, part.error);
    }
    for (const auto& link : part.linksNotFollowed) {
        m_observer.LinkNotFollowed(part.directory + link);
    }
    for (const auto& [name, result] : part.files) {
        (void)Tell(part.directory, name, result);
    }
    m_observer.DirectoryDone();
}

RenameRun::Part RenameRun::RenameListing(DirectoryListing& listing) const {
    Part part{.directory = listing.Directory(),
              .error = listing.Error(),
              .files = {},
              .linksNotFollowed = {}};
    part.files.reserve(listing.Mp3Files().size());
    for (const auto& name : listing.Mp3Files()) {
        part.files.emplace_back(name, File(listing, name));
    }
    return part;
}

// With more than one job the directories are renamed on several threads, each directory's
// listing, collisions and renames on one of them; the walk stays on the calling thread.
void RenameRun::Feed(const WalkedDirectory& entries) {
    using Next = common::DirectoryWalk::Next;
    const unsigned jobs = std::max(1U, m_options.jobs);
    // A few directories ahead of the output per thread: enough to keep them busy, few enough
    // that the open listings stay bounded.
    // The walk and the printing of every line stay on this thread, so it takes no directory of
    // its own: one it held would keep the others' lines waiting at the run's end.
    common::OrderedPool<Part> pool(
        jobs, 4 * std::size_t{jobs}, [this](Part& part) { Tell(part); }, {},
        common::CallerTakes::No);
    const common::DirectoryWalk walk({.followLinks = m_options.followLinks});
    const auto directory = [&](const common::DirectoryWalk::Directory& dir) {
        if (m_stopped) {
            return Next::Stop;
        }
        auto listing =
            std::make_shared<DirectoryListing>(dir.path, dir.fd, dir.entries, Mp3Entries::AllFiles);
        // Without recursion no subdirectory is entered, a link no more than any other.
        std::vector<std::string> links =
            m_options.recurse ? dir.linksNotFollowed : std::vector<std::string>();
        pool.Submit([this, listing, links = std::move(links)] {
            Part part = RenameListing(*listing);
            part.linksNotFollowed = links;
            return part;
        });
        return m_options.recurse && !m_stopped ? Next::Continue : Next::Stop;
    };
    const auto unreadable = [&](const std::string& path, int error) {
        pool.Submit([path, error] {
            return Part{.directory = path, .error = error, .files = {}, .linksNotFollowed = {}};
        });
        return m_stopped ? Next::Stop : Next::Continue;
    };
    (void)walk.Walk(entries.path, {.directory = directory, .unreadable = unreadable});
    pool.Finish();
}

void RenameRun::Feed(const CountedTree& entries) {
    using Next = common::DirectoryWalk::Next;
    const common::DirectoryWalk walk;
    const auto directory = [&](const common::DirectoryWalk::Directory& dir) {
        // A directory named like an MP3 file ends the walk of the directory that holds it.
        DirectoryListing listing(dir.path, dir.fd, dir.entries, Mp3Entries::UpToFirstDirectory);
        for (const auto& name : listing.Mp3Files()) {
            if (static_cast<std::int64_t>(m_report.Files()) > entries.fileTotal ||
                !Tell(dir.path, name, File(listing, name))) {
                break;
            }
        }
        m_observer.DirectoryDone();
        return m_stopped ? Next::Stop : Next::Continue;
    };
    // One that cannot be read lists nothing, as in the count.
    const auto unreadable = [&](const std::string&, int) {
        m_observer.DirectoryDone();
        return m_stopped ? Next::Stop : Next::Continue;
    };
    (void)walk.Walk(entries.top, {.directory = directory, .unreadable = unreadable});
}

void RenameRun::Feed(const DirectoryFiles& entries) {
    DirectoryListing listing(common::WithTrailingSlash(entries.directory), Mp3Entries::AllFiles);
    for (const auto& name : entries.names) {
        if (!Tell(listing.Directory(), name, File(listing, name))) {
            break;
        }
    }
    m_observer.DirectoryDone();
}

void RenameRun::Feed(const NamedFiles& entries) {
    std::map<std::string, DirectoryListing> listings;
    for (const auto& path : entries.paths) {
        const auto slash = path.rfind('/');
        const std::string directory =
            slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        const std::string name = path.substr(directory.size());
        const bool goOn = Tell(directory, name, NamedFile(listings, directory, name));
        m_observer.DirectoryDone();
        if (!goOn) {
            return;
        }
    }
}

void RenameRun::Feed(const PlannedFiles& entries) {
    std::optional<DirectoryListing> listing;
    for (const auto& file : entries.files) {
        if (!listing || listing->Directory() != file.directory) {
            if (listing) {
                m_observer.DirectoryDone();
            }
            listing.emplace(entries.directory, file.directory, Mp3Entries::AllFiles);
        }
        if (!Tell(file.directory, file.name, Planned(*listing, file))) {
            break;
        }
    }
    if (listing) {
        m_observer.DirectoryDone();
    }
}

FileResult RenameRun::Planned(DirectoryListing& listing, const PlannedFile& file) const {
    if (!listing.Readable()) {
        return {.outcome = FileOutcome::CannotOpen, .newName = {}, .error = listing.Error()};
    }
    auto now = PlanRename(listing, file.name, m_options.templateText(), m_options.codePage,
                          m_options.tagSource);
    if (now.outcome != FileOutcome::Renamed) {
        return now;
    }
    if (now.newName != file.newName) {
        return {.outcome = FileOutcome::Changed, .newName = std::move(now.newName), .error = 0};
    }
    if (!m_options.apply) {
        listing.RecordRename(file.name, file.newName);
        return now;
    }
    return ApplyRename(listing, file.name, file.newName, m_context.journal);
}

FileResult RenameRun::NamedFile(std::map<std::string, DirectoryListing>& listings,
                                const std::string& directory, const std::string& name) const {
    const std::string path = directory + name;
    struct stat st {};
    if (name.empty() || ::stat(path.c_str(), &st) != 0) {
        return {.outcome = FileOutcome::CannotOpen,
                .newName = {},
                .error = name.empty() ? EISDIR : errno};
    }
    // Opening a fifo or a device to read its tail could block for good.
    if (!S_ISREG(st.st_mode)) {
        return {.outcome = FileOutcome::NotRegular, .newName = {}, .error = 0};
    }
    if (!common::IsMp3Name(name)) {
        return {.outcome = FileOutcome::NotMp3, .newName = {}, .error = 0};
    }
    const std::string dir = directory.empty() ? "./" : directory;
    // One listing for each directory however it is written ("a/", "./a/"), so that a dry run
    // meets the same collisions as a real one.
    struct stat dirStat {};
    const std::string key =
        ::stat(dir.c_str(), &dirStat) == 0
            ? std::to_string(dirStat.st_dev) + ':' + std::to_string(dirStat.st_ino)
            : dir;
    auto listing = listings.find(key);
    if (listing == listings.end()) {
        listing = listings.try_emplace(key, dir, Mp3Entries::AllFiles).first;
    }
    return File(listing->second, name);
}

} // namespace quillet
