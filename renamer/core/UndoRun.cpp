#include "renamer/core/UndoRun.h"

#include "renamer/core/Journal.h"
#include "renamer/core/JournalFormat.h"
#include "renamer/core/JournalMarks.h"
#include "renamer/core/SafeRename.h"
#include "renamer/core/UndoCommand.h"

#include "common/CommandLineText.h"
#include "common/FileDescriptor.h"
#include "common/PathText.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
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
    dir.Reset(::open("/", kFlags));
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
    bool regular = false;
    int error = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

Identity IdentityOf(int dirFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return {.exists = false, .regular = false, .error = errno == ENOENT ? 0 : errno};
    }
    return {.exists = true,
            .regular = S_ISREG(st.st_mode),
            .error = 0,
            .device = st.st_dev,
            .inode = st.st_ino};
}

// Whether the renamer could have given a file this name: the journal is read, not trusted.
bool IsPlainMp3Name(const std::string& name) {
    return name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos &&
           common::IsMp3Name(name);
}

// Why the entry is no rename a run could have made; empty when it is one.
std::string Distrust(const JournalEntry& entry) {
    if (!entry.directory.starts_with('/') || entry.directory.find('\0') != std::string::npos) {
        return common::Tr("the journal names no absolute folder");
    }
    if (!IsPlainMp3Name(entry.oldName) || !IsPlainMp3Name(entry.newName)) {
        return common::Tr("the journal names no plain MP3 file name");
    }
    return {};
}

UndoneFile Report(const JournalEntry& entry, UndoOutcome outcome, int error = 0,
                  std::string refusal = {}) {
    return {.directory = entry.directory,
            .oldName = entry.oldName,
            .newName = entry.newName,
            .outcome = outcome,
            .error = error,
            .refusal = std::move(refusal)};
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

// One rename of the journal back, or why not.
class EntryUndo {
public:
    EntryUndo(UndoResult& result, JournalMarks& marks, bool apply)
        : m_result(result)
        , m_marks(marks)
        , m_apply(apply) {}

    void Undo(const JournalEntry& entry, std::size_t index) {
        if (const std::string why = Distrust(entry); !why.empty()) {
            LeftAlone(Report(entry, UndoOutcome::Refused, 0, why), index);
            return;
        }
        // A run renames a directory's files one after another: open each directory once.
        if (!m_dir.IsOpen() || m_dirPath != entry.directory) {
            m_dirPath = entry.directory;
            m_dir = OpenDirectory(m_dirPath);
            m_dirError = m_dir.IsOpen() ? 0 : errno;
        }
        if (!m_dir.IsOpen()) {
            LeftAlone(Report(entry,
                             m_dirError == ENOENT ? UndoOutcome::NewNameGone : UndoOutcome::Failed,
                             m_dirError),
                      index);
            return;
        }
        const Identity renamed = IdentityOf(m_dir.Get(), entry.newName);
        const Identity old = IdentityOf(m_dir.Get(), entry.oldName);
        if (renamed.error != 0 || old.error != 0) {
            LeftAlone(
                Report(entry, UndoOutcome::Failed, renamed.error != 0 ? renamed.error : old.error),
                index);
            return;
        }
        if (!renamed.exists) {
            if (old.exists) {
                // Lines go out before their renames: a killed run, on several threads, may
                // leave several that were never made.
                ++m_result.neverMade;
                m_result.notRenamed.push_back(Report(entry, UndoOutcome::NotRenamed));
                m_marks.Mark(JournalFormat::UndoneLine(index));
            } else {
                LeftAlone(Report(entry, UndoOutcome::NewNameGone), index);
            }
            return;
        }
        if (!renamed.regular) {
            LeftAlone(Report(entry, UndoOutcome::Refused, 0, common::Tr("not a regular file")),
                      index);
            return;
        }
        if (old.exists && (old.device != renamed.device || old.inode != renamed.inode)) {
            LeftAlone(Report(entry, UndoOutcome::OldNameTaken), index);
            return;
        }
        if (!m_apply) {
            int accessError = 0;
            const UndoOutcome outcome = WouldRestore(m_dir.Get(), &accessError);
            if (outcome == UndoOutcome::Restored) {
                Restored(entry, index);
            } else {
                LeftAlone(Report(entry, outcome, accessError), index);
            }
            return;
        }
        if (old.exists) {
            // One file under both names: dropping the new name restores it, and no copy is
            // made.
            if (::unlinkat(m_dir.Get(), entry.newName.c_str(), 0) != 0) {
                LeftAlone(Report(entry, UndoOutcome::Failed, errno), index);
                return;
            }
            ++m_result.completed;
            Restored(entry, index);
            return;
        }
        const auto back = RenameNoReplace(m_dir.Get(), entry.newName, entry.oldName);
        switch (back.outcome) {
        case RenameOutcome::Renamed:
            Restored(entry, index);
            break;
        case RenameOutcome::Exists:
            LeftAlone(Report(entry, UndoOutcome::OldNameTaken), index);
            break;
        default:
            LeftAlone(Report(entry, UndoOutcome::Failed, back.error), index);
            break;
        }
    }

private:
    void Restored(const JournalEntry& entry, std::size_t index) {
        ++m_result.restored;
        m_result.restoredFiles.push_back(Report(entry, UndoOutcome::Restored));
        m_marks.Mark(JournalFormat::UndoneLine(index));
    }

    void LeftAlone(UndoneFile file, std::size_t index) {
        m_marks.Mark(JournalFormat::LeftAloneLine(index, UndoReason(file)));
        m_result.leftAlone.push_back(std::move(file));
    }

    UndoResult& m_result;
    JournalMarks& m_marks;
    bool m_apply;
    common::FileDescriptor m_dir;
    std::string m_dirPath;
    int m_dirError = 0;
};

} // namespace

LockRetry WaitBrieflyForLock() {
    return [](int tries) {
        constexpr int kTries = 50;
        if (tries >= kTries) {
            return false;
        }
        const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
        ::nanosleep(&pause, nullptr);
        return true;
    };
}

UndoResult UndoRun(const std::string& journalPath, bool apply, const LockRetry& retry) {
    UndoResult result;
    JournalMarks marks(journalPath, apply, retry);
    if (marks.Busy()) {
        result.opened = true;
        result.busy = true;
        return result;
    }
    int error = 0;
    // Read under the lock, so that it holds the lines of the run or undo that held it.
    const auto locked = Journal::Read(journalPath, &error, &result.refusal);
    if (!locked) {
        result.error = error;
        return result;
    }
    result.opened = true;
    result.damagedLines = locked->DamagedLines();
    const auto& entries = locked->Entries();
    EntryUndo undo(result, marks, apply);
    for (std::size_t i = entries.size(); i-- > 0;) {
        const JournalEntry& entry = entries[i];
        if (!entry.refused && !entry.undone && !entry.damaged) {
            undo.Undo(entry, i);
        }
    }
    result.journalError = marks.Finish();
    return result;
}

} // namespace quillet
