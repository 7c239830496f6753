/*
 * Finds, names and lists the undo journals of one folder. JournalPath builds names from a UTC time
 * in digits of fixed width, so the plain sort in Names is also the order in time; List walks it
 * forwards and Last backwards. Journal::Read judges and parses each file. A folder that cannot be
 * opened yields no names, so List and Last then come back empty without an error. The only state
 * is the path, and the disk is looked at anew on each call.
 */
#include "renamer/core/JournalDirectory.h"

#include "common/CommandLineText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

// Names picks out the journals by this ending, so JournalPath must go on using it.
constexpr std::string_view kSuffix = ".journal";

// A HOME that is unset, empty or relative is passed over for the password database. The path is
// copied because getpwuid returns storage that a later call may overwrite.
std::optional<std::string> HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home);
    }
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return std::string(entry->pw_dir);
    }
    return std::nullopt;
}

} // namespace

// "/a/b//" becomes "/a/b", while "/" stays. With a slash left at the end, lstat in Distrust would
// follow a link and not see it as one.
JournalDirectory::JournalDirectory(std::string path)
    : m_path(std::move(path)) {
    while (m_path.size() > 1 && m_path.back() == '/') {
        m_path.pop_back();
    }
}

std::optional<JournalDirectory> JournalDirectory::Default() {
    // XDG_STATE_HOME counts only as an absolute path; a relative one is ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return JournalDirectory(std::string(state) + "/quillet");
    }
    const auto home = HomeDirectory();
    if (!home) {
        return std::nullopt;
    }
    return JournalDirectory(*home + "/.local/state/quillet");
}

// Makes each parent in turn: for "/a/b" first "/a", then, when no slash is left and substr takes
// the whole path, "/a/b". The search starts at 1 to skip the leading slash. Folders that exist
// keep their mode.
bool JournalDirectory::Create() const {
    for (std::size_t slash = m_path.find('/', 1);; slash = m_path.find('/', slash + 1)) {
        const std::string part = m_path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat st {};
    // EEXIST is also what mkdir gives for a plain file of that name, so the type is checked. stat
    // follows links, so a link to a folder passes here and is left to Distrust.
    if (::stat(m_path.c_str(), &st) != 0) {
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        // stat succeeded and set no errno, but the caller reads one on failure.
        errno = ENOTDIR;
        return false;
    }
    return true;
}

std::string JournalDirectory::JournalPath(std::chrono::system_clock::time_point time) const {
    using namespace std::chrono;
    // For 5'000'042 microseconds after the epoch, the whole seconds are 5 and the rest is 42,
    // which gives "19700101-000005.000042.journal".
    const auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[64];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    char fraction[16];
    // The zeros in front keep the names sortable: without them ".42" would come after ".100".
    std::snprintf(fraction, sizeof fraction, ".%06lld", static_cast<long long>(micros % 1'000'000));
    return m_path + '/' + std::string(stamp, length) + fraction + std::string(kSuffix);
}

std::vector<std::string> JournalDirectory::Names() const {
    std::vector<std::string> names;
    // The deleter closes the folder on each way out and is not called for a null pointer.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_path.c_str()), ::closedir);
    if (!dir) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        // A bare ".journal" and hidden files are left out. The temporary copies of JournalMarks
        // have six more characters after the suffix, so they do not match.
        if (name.size() > kSuffix.size() && name.ends_with(kSuffix) && name[0] != '.') {
            names.emplace_back(name);
        }
    }
    // readdir promises no order, and both List and Last depend on this one.
    std::sort(names.begin(), names.end());
    return names;
}

std::string JournalDirectory::Distrust() const {
    struct stat st {};
    // A folder that cannot be examined gives no reason here; Journal::Read still checks the folder
    // for each journal it opens.
    if (::lstat(m_path.c_str(), &st) != 0) {
        return {};
    }
    if (S_ISLNK(st.st_mode)) {
        return common::Tr("the journal folder is a symbolic link");
    }
    if (st.st_uid != ::geteuid()) {
        return common::Tr("the journal folder belongs to another user");
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return common::Tr("other users may write to the journal folder");
    }
    return {};
}

std::vector<Journal> JournalDirectory::List(std::vector<std::string>* problems) const {
    std::vector<Journal> journals;
    for (const auto& name : Names()) {
        int error = 0;
        std::string refusal;
        if (auto journal = Journal::Read(m_path + '/' + name, &error, &refusal)) {
            journals.push_back(std::move(*journal));
        } else if (problems != nullptr) {
            // The refusal comes first, then the errno; with neither set, the file was read but did
            // not parse.
            problems->push_back(name + ": " +
                                (!refusal.empty() ? refusal
                                 : error != 0     ? std::string(std::strerror(error))
                                              : std::string(common::Tr("not an undo journal"))));
        }
    }
    return journals;
}

std::optional<Journal> JournalDirectory::Last() const {
    // Newest first, reading no more journals than it takes.
    const auto names = Names();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        auto journal = Journal::Read(m_path + '/' + *name);
        // A journal whose renames were all undone or left alone is passed over: with three
        // renames, one undone and two left alone, the search goes on to the next older file.
        // Journals that cannot be read are skipped silently; List is what reports them.
        if (journal && journal->UntriedCount() > 0) {
            return journal;
        }
    }
    return std::nullopt;
}

} // namespace quillet
