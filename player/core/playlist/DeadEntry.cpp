#include "player/core/playlist/DeadEntry.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool EntryIsDead(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Opened and closed at once; O_NONBLOCK so that a FIFO in the file's place cannot hang it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return !regular;
}
