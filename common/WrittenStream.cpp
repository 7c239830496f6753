#include "common/WrittenStream.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace common {

bool Written(std::ostream& out, std::string_view program, std::ostream& err) {
    errno = 0;
    out.flush();
    if (out.good()) {
        return true;
    }
    // A stream keeps no errno of its own; the failed write's is still here after a flush.
    const int error = errno;
    err << program
        << ": cannot write the output: " << (error != 0 ? std::strerror(error) : "write error")
        << '\n';
    err.flush();
    return false;
}

} // namespace common
