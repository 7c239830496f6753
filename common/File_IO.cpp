#include "common/File_IO.h"

#include "common/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

// Linux has no sharing modes: an open file never keeps other readers or writers out, which is
// what the suite asks for anyway.
namespace common {
namespace {

std::function<void(int, const char*)>& BeforeTailOpen() {
    static std::function<void(int, const char*)> hook;
    return hook;
}

// Opens an existing regular file and takes its size. Without blocking: a FIFO put in a file's
// place would wait for a writer for ever. Anything but a regular file counts as a file that
// cannot be opened.
int OpenExisting(const std::string& path, int flags, off_t& size) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = st.st_size;
    return fd;
}

bool ReadFully(int fd, char* out, std::size_t count, off_t offset) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, out + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFully(int fd, std::string_view block, off_t offset) {
    std::size_t done = 0;
    while (done < block.size()) {
        const ssize_t n = ::pwrite(fd, block.data() + done, block.size() - done,
                                   offset + static_cast<off_t>(done));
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

void SetBeforeTailOpenForTesting(std::function<void(int dirFd, const char* name)> hook) {
    BeforeTailOpen() = std::move(hook);
}

void RunBeforeTailOpenHook(int dirFd, const char* name) {
    if (const auto& hook = BeforeTailOpen()) {
        hook(dirFd, name);
    }
}

TailResult ReadTail(int dirFd, const char* name, std::span<char> out,
                    std::optional<EntryType> listed) {
    std::fill(out.begin(), out.end(), '\0');
    RunBeforeTailOpenHook(dirFd, name);
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (listed == EntryType::File) {
        // A scan reads every file of a tree: a seek from the end costs the kernel far less than
        // the file's size and type. What can take a listed file's place without root's rights
        // (a link, a FIFO, a directory) fails here and is read the careful way below.
        const FileDescriptor file(::openat(dirFd, name, kFlags | O_NOFOLLOW));
        const auto size = static_cast<off_t>(out.size());
        if (file.IsOpen() && ::lseek(file.Get(), -size, SEEK_END) >= 0 &&
            ::read(file.Get(), out.data(), out.size()) == size) {
            return {TailStatus::Read, 0};
        }
        std::fill(out.begin(), out.end(), '\0');
    }
    const FileDescriptor file(::openat(dirFd, name, kFlags));
    if (!file.IsOpen()) {
        return {TailStatus::CannotOpen, errno};
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0) {
        return {TailStatus::CannotOpen, errno};
    }
    if (!S_ISREG(st.st_mode)) {
        return {TailStatus::NotRegular, 0};
    }
    if (st.st_size < static_cast<off_t>(out.size())) {
        return {TailStatus::Short, 0};
    }
    errno = 0;
    if (!ReadFully(file.Get(), out.data(), out.size(),
                   st.st_size - static_cast<off_t>(out.size()))) {
        const int error = errno;
        std::fill(out.begin(), out.end(), '\0');
        return {TailStatus::ReadFailed, error};
    }
    return {TailStatus::Read, 0};
}

std::optional<std::string> ReadFileTail(const std::string& path, std::uint32_t distance,
                                        std::uint32_t count) {
    std::string tail(distance, '\0');
    const TailResult read = ReadTail(AT_FDCWD, path.c_str(), tail);
    if (read.status == TailStatus::CannotOpen || read.status == TailStatus::NotRegular) {
        return std::nullopt;
    }
    // Short files and failed reads leave NULs, which is what the callers expect of them.
    std::string buffer(static_cast<std::size_t>(count) + 1, '\0');
    std::copy_n(tail.begin(), std::min<std::size_t>(count, tail.size()), buffer.begin());
    return buffer;
}

WriteTailResult WriteFileTail(const std::string& path, std::uint32_t distance,
                              std::string_view block, bool lengthenFirst, const WriteRetry& retry) {
    int fd = -1;
    off_t oldSize = 0;
    for (int attempt = 1; attempt <= retry.attempts; ++attempt) {
        fd = OpenExisting(path, O_RDWR, oldSize);
        // The pause follows a successful open as well: it gives whoever just let go of the
        // file (the media player) time to finish.
        if (attempt < retry.attempts && retry.yield) {
            for (int i = 0; i < retry.yieldsPerAttempt; ++i) {
                retry.yield();
            }
        }
        if (fd >= 0) {
            break;
        }
    }
    const FileDescriptor file(fd);
    if (!file.IsOpen()) {
        return WriteTailResult::OpenFailed;
    }

    off_t size = oldSize;
    if (lengthenFirst) {
        if (::ftruncate(file.Get(), size + distance) != 0) {
            return WriteTailResult::WriteFailed;
        }
        size += distance;
    } else if (size < static_cast<off_t>(distance)) {
        // Writing before the start of the file would mean writing far past its end instead.
        return WriteTailResult::WriteFailed;
    }

    const bool written =
        WriteFully(file.Get(), block, size - distance) && ::fdatasync(file.Get()) == 0;
    if (!written) {
        if (lengthenFirst) {
            // Never leave a file longer than it was with zeros where the tag should be.
            std::ignore = ::ftruncate(file.Get(), oldSize);
        }
        return WriteTailResult::WriteFailed;
    }
    return WriteTailResult::Written;
}

} // namespace common
