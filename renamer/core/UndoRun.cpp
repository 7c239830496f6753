#include "renamer/core/UndoRun.h"

#include "renamer/core/Journal.h"
#include "renamer/core/JournalFormat.h"
#include "renamer/core/SafeRename.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

std::string Join(const std::string& directory, const std::string& name) {
    return directory.ends_with('/') ? directory + name : directory + '/' + name;
}

// The file's identity, or its errno.
struct Identity {
    bool exists = false;
    int error = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

Identity IdentityOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return {.exists = false, .error = errno == ENOENT ? 0 : errno};
    }
    return {.exists = true, .error = 0, .device = st.st_dev, .inode = st.st_ino};
}

// Appends to the journal while the undo runs; holding its lock keeps a second undo out.
class JournalMarks {
public:
    explicit JournalMarks(const std::string& path)
        : m_fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)) {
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
        if (m_fd >= 0) {
            const std::string line = JournalFormat::UndoneLine(entry);
            (void)::write(m_fd, line.data(), line.size());
        }
    }

private:
    int m_fd;
    bool m_busy = false;
};

UndoneFile Report(const JournalEntry& entry, UndoOutcome outcome, int error = 0) {
    return {.directory = entry.directory,
            .oldName = entry.oldName,
            .newName = entry.newName,
            .outcome = outcome,
            .error = error};
}

} // namespace

UndoResult UndoRun(const std::string& journalPath) {
    UndoResult result;
    int error = 0;
    const auto journal = Journal::Read(journalPath, &error);
    if (!journal) {
        result.error = error;
        return result;
    }
    result.opened = true;
    const JournalMarks marks(journalPath);
    if (marks.Busy()) {
        result.busy = true;
        return result;
    }

    const auto& entries = journal->Entries();
    for (std::size_t i = entries.size(); i-- > 0;) {
        const JournalEntry& entry = entries[i];
        if (entry.refused || entry.undone) {
            continue;
        }
        const std::string oldPath = Join(entry.directory, entry.oldName);
        const std::string newPath = Join(entry.directory, entry.newName);
        const Identity renamed = IdentityOf(newPath);
        const Identity old = IdentityOf(oldPath);
        if (renamed.error != 0 || old.error != 0) {
            result.leftAlone.push_back(
                Report(entry, UndoOutcome::Failed, renamed.error != 0 ? renamed.error : old.error));
            continue;
        }
        if (!renamed.exists) {
            // Only the run's last line can precede a rename that never came.
            if (old.exists && i + 1 == entries.size()) {
                ++result.neverMade;
                marks.MarkUndone(i);
            } else {
                result.leftAlone.push_back(Report(entry, UndoOutcome::NewNameGone));
            }
            continue;
        }
        if (old.exists) {
            if (old.device != renamed.device || old.inode != renamed.inode) {
                result.leftAlone.push_back(Report(entry, UndoOutcome::OldNameTaken));
                continue;
            }
            // One file under both names: dropping the new name restores it, and no copy is
            // made.
            if (::unlink(newPath.c_str()) != 0) {
                result.leftAlone.push_back(Report(entry, UndoOutcome::Failed, errno));
                continue;
            }
            ++result.restored;
            ++result.completed;
            marks.MarkUndone(i);
            continue;
        }
        const auto back = RenameNoReplace(newPath, oldPath);
        switch (back.outcome) {
        case RenameOutcome::Renamed:
            ++result.restored;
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
