/*
 * Asks the system about paths by their bytes, turning away a NUL before it could cut the name
 * short.
 */
#include "player/core/paths/PathOnDisk.h"

#include "player/core/paths/PathBytes.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PathOnDisk {

Type TypeOf(const QString& path) {
    struct stat info {};
    if (PathHoldsNul(path) || ::stat(PathToBytes(path).constData(), &info) != 0) {
        return Type::Missing;
    }
    if (S_ISREG(info.st_mode)) {
        return Type::File;
    }
    return S_ISDIR(info.st_mode) ? Type::Directory : Type::Other;
}

QString CurrentDirectory() {
    std::vector<char> buffer(256);
    // ERANGE means the buffer is too small, so it doubles until the path fits; another failure,
    // such as a removed directory, gives the root.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return PathFromBytes("/");
        }
        buffer.resize(buffer.size() * 2);
    }
    return PathFromBytes(QByteArray(buffer.data()));
}

int OpenForReading(const QString& path) {
    if (PathHoldsNul(path)) {
        // No system call has run to set errno, which goes with the -1.
        errno = ENOENT;
        return -1;
    }
    return ::open(PathToBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace PathOnDisk
