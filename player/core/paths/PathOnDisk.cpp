#include "player/core/paths/PathOnDisk.h"

#include "player/core/paths/PathBytes.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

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

int OpenForReading(const QString& path) {
    if (PathHoldsNul(path)) {
        errno = ENOENT;
        return -1;
    }
    return ::open(PathToBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace PathOnDisk
