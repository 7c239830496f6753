#include "common/WrittenStream.h"

#include "common/CommandLineText.h"
#include "common/DescriptorBuffer.h"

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
    // A stream keeps no errno of its own; the suite's buffer over a descriptor does.
    const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
    const int error = buffer != nullptr && buffer->Error() != 0 ? buffer->Error() : errno;
    err << program << Tr(": cannot write the output: ")
        << (error != 0 ? std::strerror(error) : Tr("write error")) << '\n';
    err.flush();
    return false;
}

} // namespace common
