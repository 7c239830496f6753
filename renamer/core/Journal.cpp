/*
 * Reads an undo journal into a Journal, but only after checking who controls the file and its
 * folder. Journal::Read gets the text from ReadWhole, passes the still open descriptor to
 * JournalDistrust, and hands the text to Parse only when no reason against it comes back. Parse
 * checks the header and feeds the lines in file order to ReadLine, which adds entries or sets
 * flags on earlier ones. Marks name an entry by its position in m_entries, so a rename line that
 * cannot be read still takes a place there. The counting methods work from the flags alone.
 */
#include "renamer/core/Journal.h"

#include "common/CommandLineText.h"

#include "renamer/core/JournalFormat.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

// The whole file, or nothing with errno set; a link is not followed (ELOOP).
std::optional<std::string> ReadWhole(const std::string& path, int* fdOut) {
    // O_NONBLOCK keeps the open from waiting for a writer when a FIFO has the journal's name; the
    // file type is checked right after. O_NOFOLLOW covers only the last part of the path, so
    // JournalDistrust looks at the folder itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        // The error is kept in a local because close may overwrite errno. A successful fstat sets
        // none, so a wrong file type needs one chosen here.
        const int error = !statted ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    *fdOut = fd;
    // On success the descriptor stays open and the caller must close it; on failure it is already
    // closed and fdOut is untouched.
    return text;
}

// The whole text must be one decimal number that fits: "12x" stops short of the end, "+5" and an
// empty text do not parse, and an overflow sets ec. "-5" is accepted, so callers that need an
// index check the sign themselves.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Stands in for a rename line that could not be read, so that the entries after it keep their
// numbers.
JournalEntry DamagedEntry() {
    JournalEntry entry;
    entry.damaged = true;
    return entry;
}

// Removes a single CR. Escape writes a CR inside a field as "%0D", so a raw one at the end cannot
// belong to a name.
std::string_view WithoutCr(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// "/a/b.journal" gives "/a", "/b.journal" gives "/", and a bare "b.journal" gives ".".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

// The file is examined through its descriptor, the folder through the path. The first rule that
// fails supplies the reason.
std::string JournalDistrust(int fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        return common::Tr("the journal belongs to another user");
    }
    struct stat folder {};
    // lstat, because stat would follow a link and describe its target, and the link test below
    // would never match.
    if (::lstat(FolderOf(path).c_str(), &folder) != 0) {
        return common::Tr("the journal's folder cannot be examined");
    }
    if (S_ISLNK(folder.st_mode)) {
        return common::Tr("the journal's folder is a symbolic link");
    }
    if (folder.st_uid != ::geteuid()) {
        return common::Tr("the journal's folder belongs to another user");
    }
    // Mode 0755 passes and 0775 does not. The sticky bit makes no difference: 01777 is refused as
    // well.
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return common::Tr("other users may write to the journal's folder");
    }
    return {};
}

// Both outputs are reset first, so a caller that passes both can tell three failures apart: a
// refusal, an errno, or neither when the text is no journal.
std::optional<Journal> Journal::Read(const std::string& path, int* error, std::string* refusal) {
    if (error != nullptr) {
        *error = 0;
    }
    if (refusal != nullptr) {
        refusal->clear();
    }
    int fd = -1;
    const auto text = ReadWhole(path, &fd);
    if (!text) {
        const int readError = errno;
        // O_NOFOLLOW reports a link as ELOOP, which is told as a refusal. A caller that passed no
        // refusal string gets the errno instead.
        if (readError == ELOOP && refusal != nullptr) {
            *refusal = common::Tr("the journal is a symbolic link");
        } else if (error != nullptr) {
            *error = readError;
        }
        return std::nullopt;
    }
    // The descriptor is still open here, so the owner checked is that of the very file the text
    // came from, even if the path names another file by now.
    const std::string distrust = JournalDistrust(fd, path);
    ::close(fd);
    if (!distrust.empty()) {
        if (refusal != nullptr) {
            *refusal = distrust;
        }
        return std::nullopt;
    }
    return Parse(*text, path);
}

std::optional<Journal> Journal::Parse(std::string_view text, std::string path) {
    const std::size_t headerEnd = text.find('\n');
    // The header must be a finished line, so an empty file is no journal either.
    if (headerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const auto header = JournalFormat::SplitLine(WithoutCr(text.substr(0, headerEnd)));
    // Number is tested here so that the result can be dereferenced below without another check.
    if (!header || header->size() != 4 || (*header)[0] != JournalFormat::kMagic ||
        (*header)[1] != JournalFormat::kVersion || !Number((*header)[2])) {
        return std::nullopt;
    }
    Journal journal;
    journal.m_path = std::move(path);
    journal.m_time = *Number((*header)[2]);
    journal.m_runDirectory = (*header)[3];
    std::string_view rest = text.substr(headerEnd + 1);
    std::size_t number = 1;
    while (true) {
        // Room a killed run had reserved and not filled reads as NULs; an undo's marks may
        // follow it.
        rest.remove_prefix(std::min(rest.find_first_not_of('\0'), rest.size()));
        // For a tail of nothing but NULs the search gives npos, which min cuts to the length of
        // rest; the loop then ends without reporting damage.
        if (rest.empty()) {
            break;
        }
        ++number;
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            // A line never finished: its rename was not made, but the line is told.
            const bool entry = rest.starts_with("R\t");
            journal.m_damaged.push_back({number, common::Tr("it is cut off")});
            if (entry) {
                // Such an entry still counts in RenamedCount but not in UndoableCount.
                journal.m_entries.push_back(DamagedEntry());
            }
            break;
        }
        journal.ReadLine(WithoutCr(rest.substr(0, end)), number);
        rest.remove_prefix(end + 1);
    }
    return journal;
}

void Journal::ReadLine(std::string_view line, std::size_t number) {
    // A broken line of a rename still holds its entry's number, which later marks count on.
    const auto damaged = [&](std::string reason) {
        if (line.starts_with("R\t")) {
            m_entries.push_back(DamagedEntry());
        }
        m_damaged.push_back({number, std::move(reason)});
    };
    // Unescape would reject a NUL too; testing first gives the clearer reason. A line cut off
    // before reserved room runs on through the NULs to the next line feed, so a mark that follows
    // them is lost with it.
    if (line.find('\0') != std::string_view::npos) {
        damaged(common::Tr("it holds NUL bytes"));
        return;
    }
    const auto fields = JournalFormat::SplitLine(line);
    if (!fields) {
        damaged(common::Tr("it holds a byte the journal writes escaped, or a broken escape"));
        return;
    }
    // SplitLine returns at least one field, so the index is valid. An empty line gives an empty
    // kind and is reported below as no journal line.
    const std::string& kind = (*fields)[0];
    if (kind == "R") {
        if (fields->size() != 4) {
            damaged(common::Tr("a rename needs a folder, an old and a new name"));
            return;
        }
        m_entries.push_back({.directory = (*fields)[1],
                             .oldName = (*fields)[2],
                             .newName = (*fields)[3],
                             .refused = false,
                             .undone = false,
                             .damaged = false,
                             .leftAlone = {}});
        return;
    }
    const bool mark = kind == "F" || kind == "U";
    if ((mark && fields->size() != 2) || (kind == "L" && fields->size() != 3) ||
        (!mark && kind != "L")) {
        damaged(common::Tr("it is no line of an undo journal"));
        return;
    }
    const auto entry = Number((*fields)[1]);
    // A mark may only name an entry read before it: with three entries "U 2" marks the last one
    // and "U 3" is damaged.
    if (!entry || *entry < 0 || static_cast<std::size_t>(*entry) >= m_entries.size()) {
        damaged(common::Tr("it marks a rename the journal does not hold"));
        return;
    }
    auto& target = m_entries[static_cast<std::size_t>(*entry)];
    // Counts each accepted mark, also a repeated one for the same entry.
    ++m_markLines;
    if (kind == "F") {
        target.refused = true;
    } else if (kind == "U") {
        target.undone = true;
        // An undone entry keeps no reason from an earlier attempt, so it is never both undone and
        // left alone.
        target.leftAlone.clear();
    } else if (!target.undone) {
        // An undo tries only what is not undone yet.
        target.leftAlone = (*fields)[2];
    }
}

// Undone and damaged entries count here too. Take five entries, one each refused, undone, left
// alone, damaged and unmarked: this gives 4, UndoableCount 2, UntriedCount 1 and LeftAloneCount 1.
std::size_t Journal::RenamedCount() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](const auto& e) { return !e.refused; }));
}

// Entries left alone by an earlier undo are included, so another undo can try them again.
std::size_t Journal::UndoableCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(),
                      [](const auto& e) { return !e.refused && !e.undone && !e.damaged; }));
}

// JournalDirectory::Last relies on this reaching 0 once each remaining rename has been tried, even
// if some were left alone.
std::size_t Journal::UntriedCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) {
            return !e.refused && !e.undone && !e.damaged && e.leftAlone.empty();
        }));
}

std::size_t Journal::LeftAloneCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) {
            return !e.refused && !e.undone && !e.leftAlone.empty();
        }));
}

} // namespace quillet
