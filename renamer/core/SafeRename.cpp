#include "renamer/core/SafeRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

RenameResult RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {RenameOutcome::Renamed, 0};
    }
    const int error = errno;
    // EINVAL: the file system does not know the flag; ENOSYS: the kernel does not.
    if (error == EINVAL || error == ENOSYS) {
        return RenameByLink(from, to);
    }
    return FromErrno(error);
}

RenameResult RenameByLink(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        // Without hard links there is no way to rename without the risk of replacing.
        if (error == EPERM || error == EOPNOTSUPP || error == EXDEV) {
            return {RenameOutcome::Unsafe, error};
        }
        return FromErrno(error);
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        // Keep the file under its old name alone rather than under two names.
        (void)::unlink(to.c_str());
        return {RenameOutcome::Failed, error};
    }
    return {RenameOutcome::Renamed, 0};
}

} // namespace quillet
