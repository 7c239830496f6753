/*
 * Collects lines in a buffer, writes them through one descriptor, and at the end either puts the
 * result in place or takes it back. Open chooses between a temporary file beside the target and
 * the target itself; an empty m_temporary marks direct writing, and Abandon and Close go by it.
 * The first error stays in m_error, stops later writes and makes Close undo instead of rename. An
 * open file must be closed before the next Open or OpenDescriptor, as neither does it.
 */
#include "scanner/core/DatabaseFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

constexpr std::size_t kFlushSize = 256 * 1024;

// One pointer for the whole process: a replacement reaches every DatabaseFile until a null puts
// ::write back.
DatabaseFile::WriteCall& WriteFunction() {
    static DatabaseFile::WriteCall write = ::write;
    return write;
}

// A link is followed, so the database replaces what it points to, not the link.
std::string ResolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return path;
    }
    std::string resolved(real);
    std::free(real);
    return resolved;
}

} // namespace

void DatabaseFile::SetWriteForTesting(WriteCall write) {
    WriteFunction() = write != nullptr ? write : ::write;
}

DatabaseFile::~DatabaseFile() {
    // A file still open is finished as by Close, renamed into place if nothing failed; only the
    // result is lost.
    if (m_fd >= 0) {
        (void)Close();
    }
}

bool DatabaseFile::Open(const std::string& path, bool append) {
    m_error = 0;
    m_append = append;
    m_oldSize = 0;
    m_buffer.clear();
    // Write appends before it checks the size, so the spare room takes the text that crosses the
    // mark: 262143 bytes plus 300 fit without a new allocation.
    m_buffer.reserve(kFlushSize + 4096);
    m_target = ResolvedTarget(path);
    m_temporary.clear();

    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    // A device has to be opened itself: a rename over /dev/null would put a plain file in its
    // place.
    if (append || (exists && !S_ISREG(old.st_mode))) {
        m_fd = ::open(m_target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0),
                      0666);
    } else {
        // A new file in the same directory, so that the rename at the end cannot cross a
        // file system; hidden, and never named like an MP3 file.
        const auto slash = m_target.rfind('/');
        const std::string dir = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
        const std::string name = m_target.substr(dir.size());
        // O_EXCL refuses a name that is already there, so another run's file is not overwritten.
        // For music.db in process 812 the names are .~music.db.812.0, then .~music.db.812.1; any
        // error but EEXIST ends the attempts.
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_temporary = dir + ".~" + name + '.' + std::to_string(::getpid()) + '.' +
                          std::to_string(attempt);
            m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST) {
                break;
            }
        }
        // Without this, the new file would have 0666 cut by the umask instead of the old file's
        // permissions.
        if (m_fd >= 0 && exists) {
            (void)::fchmod(m_fd, old.st_mode & 07777);
        }
        if (m_fd < 0 && exists) {
            // A writable database in a directory that takes no new file: replaced in place,
            // as before; only then can a failed run cost the old lines.
            m_temporary.clear();
            m_fd = ::open(m_target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        }
    }
    if (m_fd < 0) {
        m_error = errno;
        m_temporary.clear();
        return false;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) == 0) {
        m_device = st.st_dev;
        m_inode = st.st_ino;
        m_oldSize = append ? st.st_size : 0;
    }
    return true;
}

bool DatabaseFile::OpenDescriptor(int fd) {
    m_error = 0;
    m_append = false;
    m_oldSize = 0;
    m_buffer.clear();
    m_buffer.reserve(kFlushSize + 4096);
    m_target.clear();
    m_temporary.clear();
    // Close then closes only the copy, and the caller's descriptor stays open.
    m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (m_fd < 0) {
        m_error = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) == 0) {
        m_device = st.st_dev;
        m_inode = st.st_ino;
    }
    return true;
}

void DatabaseFile::Write(std::string_view text) {
    if (m_error != 0) {
        return;
    }
    m_buffer.append(text);
    if (m_buffer.size() >= kFlushSize) {
        Flush();
    }
}

void DatabaseFile::Fail(int error) {
    if (m_error == 0) {
        // EIO stands in when no errno was set, since an m_error of 0 means success.
        m_error = error != 0 ? error : EIO;
    }
}

void DatabaseFile::Flush() {
    std::size_t done = 0;
    // A write may take only a part: if 100000 of 262144 bytes go out, the next call starts at byte
    // 100000. A result of 0 counts as a full disk, or the loop might not end.
    while (m_error == 0 && done < m_buffer.size()) {
        const ssize_t n = WriteFunction()(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Fail(n < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    m_buffer.clear();
}

void DatabaseFile::Abandon() {
    if (!m_temporary.empty()) {
        (void)::unlink(m_temporary.c_str());
    } else if (m_append) {
        std::ignore = ::ftruncate(m_fd, m_oldSize);
    }
}

bool DatabaseFile::Close() {
    if (m_fd < 0) {
        return false;
    }
    Flush();
    // The new file must be on the disk before it takes the old one's place.
    if (m_error == 0 && !m_temporary.empty() && ::fsync(m_fd) != 0) {
        Fail(errno);
    }
    if (m_error != 0) {
        // Before the close, because cutting an appended file back needs the open descriptor.
        Abandon();
    }
    // close can be the first call to report a failed write, so its result counts as well.
    if (::close(m_fd) != 0) {
        Fail(errno);
        if (m_temporary.empty() && m_append) {
            // Too late to cut the file back through its descriptor.
            const int fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                std::ignore = ::ftruncate(fd, m_oldSize);
                ::close(fd);
            }
        } else {
            Abandon();
        }
    }
    m_fd = -1;
    // The last step, reached without an error only: until then the old database is still under its
    // name.
    if (m_error == 0 && !m_temporary.empty() &&
        ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        Fail(errno);
        (void)::unlink(m_temporary.c_str());
    }
    m_temporary.clear();
    return m_error == 0;
}
