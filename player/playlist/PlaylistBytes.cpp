/*
 * Loads a whole file into memory through POSIX calls, with its kind and size checked before the
 * first read. Each failure leaves through Fail, which records the reason and drops what was read.
 * The bytes are therefore either complete or empty.
 */
#include "player/playlist/PlaylistBytes.h"

#include "player/core/paths/PathBytes.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns an open descriptor and closes it on every way out of Read. Copying is deleted because two
// owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return m_fd; }

private:
    int m_fd;
};

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString TooLarge() {
    // The shift turns bytes back into MiB: 256 << 20 becomes 256.
    return QCoreApplication::translate("PlaylistBytes",
                                       "larger than %1 MiB, too large for a playlist")
        .arg(PlaylistBytes::kMostBytes >> 20);
}

} // namespace

bool PlaylistBytes::Read(const QString& path) {
    m_bytes.clear();
    m_error.clear();
    // Non-blocking: opening a FIFO for reading would wait for a writer that may never come.
    const Descriptor fd(
        ::open(PathToBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return Fail(SystemError(errno));
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the name changes meanwhile.
    if (::fstat(fd.Get(), &info) != 0) {
        return Fail(SystemError(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(QCoreApplication::translate("PlaylistBytes", "not a regular file"));
    }
    if (info.st_size > kMostBytes) {
        return Fail(TooLarge());
    }
    // The size is a hint only: the file may grow while it is read, and some report none.
    m_bytes.reserve(static_cast<qsizetype>(info.st_size) + 1);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        // A signal interrupted the call before any byte arrived; the read is simply repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Fail(SystemError(errno));
        }
        if (got == 0) {
            return true;
        }
        // Tested before appending, because the file may have grown past the size reported above. A
        // file of exactly kMostBytes still passes.
        if (m_bytes.size() + got > kMostBytes) {
            return Fail(TooLarge());
        }
        m_bytes.append(buffer, static_cast<qsizetype>(got));
    }
}

bool PlaylistBytes::Fail(const QString& error) {
    m_bytes = QByteArray();
    m_error = error;
    return false;
}
