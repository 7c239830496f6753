/*
 * Locks an undo journal and adds marks to it while an undo works. The constructor opens the file
 * and tries for the lock, so the caller must ask Busy before doing anything. Mark appends directly
 * while that works; after the first failure, lines gather in m_pending, and Finish has Replace put
 * a copy with them in the journal's place. The descriptor and its lock are held until destruction.
 */
#include "renamer/core/JournalMarks.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

JournalMarks::JournalMarks(std::string path, bool write, const LockRetry& retry)
    : m_path(std::move(path))
    , m_write(write) {
    // Never blocking: a FIFO in the journal's place must not stop the undo for good.
    if (write) {
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        // Kept for Finish to report. The read-only descriptor opened next still serves for the
        // lock and for reading the journal in Replace.
        m_appendError = m_fd < 0 ? errno : 0;
    }
    if (m_fd < 0) {
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    int tries = 0;
    // LOCK_NB leaves the waiting to retry, which is given 1, 2, 3 and so on; an empty retry gives
    // up at once. If neither open worked, the loop is skipped and Busy stays false.
    while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        // A file system without locks: nothing to wait for.
        if (errno != EWOULDBLOCK) {
            break;
        }
        if (!retry || !retry(++tries)) {
            m_busy = true;
            break;
        }
    }
}

// Closing releases the lock. Pending lines are not written here, so Finish must be called first.
JournalMarks::~JournalMarks() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void JournalMarks::Mark(const std::string& line) {
    if (!m_write) {
        return;
    }
    // Once an append has failed, no later mark is appended, which keeps the marks in order within
    // m_pending.
    if (m_appendError == 0) {
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = ::write(m_fd, line.data() + written, line.size() - written);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // A write that takes nothing sets no errno, so EIO stands in and m_appendError is
                // never 0 after a failure.
                m_appendError = n < 0 ? errno : EIO;
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        if (m_appendError == 0) {
            return;
        }
        // A part of the line may be in: the copy goes on from a fresh line.
        m_pending += '\n';
    }
    m_pending += line;
}

int JournalMarks::Finish() {
    if (m_pending.empty()) {
        return 0;
    }
    // Lines are pending only after an append error, so a failed Replace returns a non-zero value:
    // the first error, not that of the copy.
    return Replace() ? 0 : m_appendError;
}

bool JournalMarks::Replace() const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
        return false;
    }
    std::string text;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(m_fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    text += m_pending;
    // Not named like a journal, so that no list ever shows it half written.
    std::string temporary = m_path + ".XXXXXX";
    // The copy lies in the journal's own folder because rename cannot cross file systems. mkstemp
    // fills in the name in place.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    // mkstemp creates the file for its owner alone; the copy takes over the journal's mode.
    bool written = ::fchmod(fd, st.st_mode & 07777) == 0;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        written = n > 0;
        done += written ? static_cast<std::size_t>(n) : 0;
    }
    // close stands first so that it runs even after a failed write; it can also report a late
    // write error.
    written = ::close(fd) == 0 && written;
    // rename swaps the file in one step, so a reader finds either the old journal or the complete
    // new one.
    if (!written || ::rename(temporary.c_str(), m_path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace quillet
