/*
 * Gathers text in memory and passes it to the file descriptor in large blocks. Open resets the
 * state, Write fills the buffer and Flush empties it; a failed write sets m_failed, which stays
 * set until the next Open. Close flushes the remainder and judges all writes together.
 */
#include "scanner/DatabaseFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kFlushSize = 256 * 1024;

} // namespace

DatabaseFile::~DatabaseFile() {
    if (m_fd >= 0) {
        (void)Close();
    }
}

bool DatabaseFile::Open(const std::string& path, bool append) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    m_fd = ::open(path.c_str(), flags, 0666);
    m_failed = false;
    m_buffer.clear();
    // Write flushes only after appending, so the extra 4096 bytes let a text of up to that size
    // overshoot kFlushSize without a reallocation.
    m_buffer.reserve(kFlushSize + 4096);
    return m_fd >= 0;
}

void DatabaseFile::Write(std::string_view text) {
    m_buffer.append(text);
    if (m_buffer.size() >= kFlushSize) {
        Flush();
    }
}

void DatabaseFile::Flush() {
    std::size_t done = 0;
    while (!m_failed && done < m_buffer.size()) {
        const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            m_failed = true;
            break;
        }
        // A short write is no failure: the loop goes on with the bytes that are left.
        done += static_cast<std::size_t>(n);
    }
    // Emptied after a failure too, so a full disk does not make the buffer grow; m_failed keeps
    // the loss on record.
    m_buffer.clear();
}

bool DatabaseFile::Close() {
    if (m_fd < 0) {
        return false;
    }
    Flush();
    if (::close(m_fd) != 0) {
        m_failed = true;
    }
    m_fd = -1;
    return !m_failed;
}
