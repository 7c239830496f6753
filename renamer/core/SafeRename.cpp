#include "renamer/core/SafeRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

RenameResult FromErrno(int error) {
    switch (error) {
    case EEXIST:
    case ENOTEMPTY:
        return {RenameOutcome::Exists, error};
    case ENAMETOOLONG:
        return {RenameOutcome::TooLong, error};
    default:
        return {RenameOutcome::Failed, error};
    }
}

} // namespace

RenameResult RenameNoReplace(int dirFd, const std::string& from, const std::string& to) {
    if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {RenameOutcome::Renamed, 0};
    }
    const int error = errno;
    // EINVAL: the file system does not know the flag; ENOSYS: the kernel does not.
    if (error == EINVAL || error == ENOSYS) {
        return RenameByLink(dirFd, from, to);
    }
    return FromErrno(error);
}

RenameResult RenameByLink(int dirFd, const std::string& from, const std::string& to) {
    if (::linkat(dirFd, from.c_str(), dirFd, to.c_str(), 0) != 0) {
        const int error = errno;
        // Without hard links there is no way to rename without the risk of replacing.
        if (error == EPERM || error == EOPNOTSUPP || error == EXDEV) {
            return {RenameOutcome::Unsafe, error};
        }
        return FromErrno(error);
    }
    if (::unlinkat(dirFd, from.c_str(), 0) != 0) {
        const int error = errno;
        // Keep the file under its old name alone rather than under two names.
        (void)::unlinkat(dirFd, to.c_str(), 0);
        return {RenameOutcome::Failed, error};
    }
    return {RenameOutcome::Renamed, 0};
}

bool IsSameFile(int dirFd, const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::fstatat(dirFd, a.c_str(), &first, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstatat(dirFd, b.c_str(), &second, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(first.st_mode) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

RenameResult FinishLinkRename(int dirFd, const std::string& from, const std::string& to) {
    if (!IsSameFile(dirFd, from, to)) {
        return {RenameOutcome::Exists, EEXIST};
    }
    if (::unlinkat(dirFd, from.c_str(), 0) != 0) {
        return {RenameOutcome::Failed, errno};
    }
    return {RenameOutcome::Renamed, 0};
}

} // namespace quillet
