#include "renamer/core/UndoRun.h"

#include "renamer/core/Journal.h"
#include "renamer/core/JournalFormat.h"
#include "renamer/core/SafeRename.h"

#include "common/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace quillet {
namespace {

// The directory open for the *at calls. A path longer than the kernel takes is opened one
// component at a time, as the run that renamed in it did.
common::FileDescriptor OpenDirectory(const std::string& path) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    common::FileDescriptor dir(::open(path.c_str(), kFlags));
    if (dir.IsOpen() || errno != ENAMETOOLONG) {
        return dir;
    }
    dir.Reset(::open(path.starts_with('/') ? "/" : ".", kFlags));
    std::size_t start = 0;
    while (dir.IsOpen() && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) {
            const std::string part = path.substr(start, end - start);
            dir.Reset(::openat(dir.Get(), part.c_str(), kFlags));
        }
        start = end + 1;
    }
    return dir;
}

// The file's identity, or its errno.
struct Identity {
    bool exists = false;
    int error = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

Identity IdentityOf(int dirFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return {.exists = false, .error = errno == ENOENT ? 0 : errno};
    }
    return {.exists = true, .error = 0, .device = st.st_dev, .inode = st.st_ino};
}

// Appends to the journal while the undo runs; holding its lock keeps a second undo out.
class JournalMarks {
public:
    // Without `write` it only checks that no run or undo holds the journal.
    JournalMarks(const std::string& path, bool write)
        : m_fd(::open(path.c_str(), (write ? O_WRONLY | O_APPEND : O_RDONLY) | O_CLOEXEC))
        , m_write(write) {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            m_busy = errno == EWOULDBLOCK;
        }
    }
    JournalMarks(const JournalMarks&) = delete;
    JournalMarks& operator=(const JournalMarks&) = delete;
    ~JournalMarks() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    [[nodiscard]] bool Busy() const { return m_busy; }

    // Without a writable journal the undo still works; a second one finds the files in place.
    void MarkUndone(std::size_t entry) const {
        if (m_fd >= 0 && m_write) {
            const std::string line = JournalFormat::UndoneLine(entry);
            std::ignore = ::write(m_fd, line.data(), line.size());
        }
    }

private:
    int m_fd;
    bool m_write;
    bool m_busy = false;
};

UndoneFile Report(const JournalEntry& entry, UndoOutcome outcome, int error = 0) {
    return {.directory = entry.directory,
            .oldName = entry.oldName,
            .newName = entry.newName,
            .outcome = outcome,
            .error = error};
}

// What the undo of one rename would meet, without making it: what the file system would
// refuse the rename back for, as far as it can be known beforehand.
UndoOutcome WouldRestore(int dirFd, int* error) {
    if (::faccessat(dirFd, ".", W_OK, AT_EACCESS) != 0) {
        *error = errno;
        return UndoOutcome::Failed;
    }
    return UndoOutcome::Restored;
}

} // namespace

UndoResult UndoRun(const std::string& journalPath, bool apply) {
    UndoResult result;
    int error = 0;
    const auto journal = Journal::Read(journalPath, &error);
    if (!journal) {
        result.error = error;
        return result;
    }
    result.opened = true;
    const JournalMarks marks(journalPath, apply);
    if (marks.Busy()) {
        result.busy = true;
        return result;
    }

    const auto& entries = journal->Entries();
    common::FileDescriptor dir;
    std::string dirPath;
    int dirError = 0;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const JournalEntry& entry = entries[i];
        if (entry.refused || entry.undone) {
            continue;
        }
        // A run renames a directory's files one after another: open each directory once.
        if (!dir.IsOpen() || dirPath != entry.directory) {
            dirPath = entry.directory;
            dir = OpenDirectory(dirPath);
            dirError = dir.IsOpen() ? 0 : errno;
        }
        if (!dir.IsOpen()) {
            result.leftAlone.push_back(
                Report(entry, dirError == ENOENT ? UndoOutcome::NewNameGone : UndoOutcome::Failed,
                       dirError));
            continue;
        }
        const Identity renamed = IdentityOf(dir.Get(), entry.newName);
        const Identity old = IdentityOf(dir.Get(), entry.oldName);
        if (renamed.error != 0 || old.error != 0) {
            result.leftAlone.push_back(
                Report(entry, UndoOutcome::Failed, renamed.error != 0 ? renamed.error : old.error));
            continue;
        }
        if (!renamed.exists) {
            // Only the run's last line can precede a rename that never came.
            if (old.exists && i + 1 == entries.size()) {
                ++result.neverMade;
                if (apply) {
                    marks.MarkUndone(i);
                }
            } else {
                result.leftAlone.push_back(Report(entry, UndoOutcome::NewNameGone));
            }
            continue;
        }
        if (old.exists && (old.device != renamed.device || old.inode != renamed.inode)) {
            result.leftAlone.push_back(Report(entry, UndoOutcome::OldNameTaken));
            continue;
        }
        if (!apply) {
            int accessError = 0;
            const UndoOutcome outcome = WouldRestore(dir.Get(), &accessError);
            if (outcome == UndoOutcome::Restored) {
                ++result.restored;
                result.restoredFiles.push_back(Report(entry, outcome));
            } else {
                result.leftAlone.push_back(Report(entry, outcome, accessError));
            }
            continue;
        }
        if (old.exists) {
            // One file under both names: dropping the new name restores it, and no copy is
            // made.
            if (::unlinkat(dir.Get(), entry.newName.c_str(), 0) != 0) {
                result.leftAlone.push_back(Report(entry, UndoOutcome::Failed, errno));
                continue;
            }
            ++result.restored;
            ++result.completed;
            result.restoredFiles.push_back(Report(entry, UndoOutcome::Restored));
            marks.MarkUndone(i);
            continue;
        }
        const auto back = RenameNoReplace(dir.Get(), entry.newName, entry.oldName);
        switch (back.outcome) {
        case RenameOutcome::Renamed:
            ++result.restored;
            result.restoredFiles.push_back(Report(entry, UndoOutcome::Restored));
            marks.MarkUndone(i);
            break;
        case RenameOutcome::Exists:
            result.leftAlone.push_back(Report(entry, UndoOutcome::OldNameTaken));
            break;
        default:
            result.leftAlone.push_back(Report(entry, UndoOutcome::Failed, back.error));
            break;
        }
    }
    return result;
}

} // namespace quillet
