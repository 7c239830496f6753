#include "player/core/playlist/DeadEntry.h"

#include "player/core/paths/PathOnDisk.h"

#include <sys/stat.h>
#include <unistd.h>

bool EntryIsDead(const QString& path) {
    // Opened and closed at once, with the entry's own bytes.
    const int fd = PathOnDisk::OpenForReading(path);
    if (fd < 0) {
        return true;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return !regular;
}
