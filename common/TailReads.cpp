/*
 * Reads file ends in batches without waiting on each one. Start opens the file and tries a read
 * that may not block; if the data is not at hand, it queues a readahead and parks descriptor,
 * offset and buffer in m_pending. Finish then does the blocking reads and empties that list, so it
 * has to follow the last Start of a batch.
 */
#include "common/TailReads.h"

#include "common/File_IO.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace common {
namespace {

// Goes on after short reads and signals. False means an error or the end of the file came first,
// and `out` may then be partly filled, which is why the callers blank it.
bool ReadAt(int fd, std::span<char> out, off_t offset) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n =
            ::pread(fd, out.data() + done, out.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TailReads::Started TailReads::Start(int dirFd, const char* name, std::span<char> out) {
    RunBeforeTailOpenHook(dirFd, name);
    // ReadTail's quick road: what can have taken a listed file's place fails here.
    FileDescriptor file(
        ::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    const auto size = static_cast<off_t>(out.size());
    // Seeking to before the first byte fails, so a file shorter than `out` takes the careful road
    // too.
    const off_t offset = file.IsOpen() ? ::lseek(file.Get(), -size, SEEK_END) : -1;
    if (offset < 0) {
        return Started::Careful;
    }
    if (m_noWait) {
        iovec piece{out.data(), out.size()};
        const ssize_t n = ::preadv2(file.Get(), &piece, 1, offset, RWF_NOWAIT);
        if (n == size) {
            return Started::Read;
        }
        if (n < 0 && errno == EOPNOTSUPP) {
            // This file falls through to the blocking read below, and later calls go straight
            // there.
            m_noWait = false; // every read of this file system would wait: no batches
        } else if (n < 0 && errno != EAGAIN) {
            std::fill(out.begin(), out.end(), '\0');
            return Started::Careful;
        } else {
            // Not in memory, or only its first page: the device starts on it now.
            (void)::readahead(file.Get(), offset, out.size());
            m_pending.push_back({std::move(file), offset, out});
            return Started::InFlight;
        }
    }
    if (ReadAt(file.Get(), out, offset)) {
        return Started::Read;
    }
    std::fill(out.begin(), out.end(), '\0');
    return Started::Careful;
}

void TailReads::Finish(const std::function<void(std::span<char> out)>& careful) {
    // `careful` must not call Start on this object: a push to m_pending would invalidate the loop.
    for (Pending& pending : m_pending) {
        if (!ReadAt(pending.fd.Get(), pending.out, pending.offset)) {
            std::fill(pending.out.begin(), pending.out.end(), '\0');
            careful(pending.out);
        }
    }
    m_pending.clear();
}

} // namespace common
