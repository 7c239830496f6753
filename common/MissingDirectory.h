#pragma once

#include "common/PrintableText.h"

#include "common/CommandLineText.h"

#include <cstring>
#include <string>
#include <string_view>

namespace common {

// What both command lines say when the directory they were given cannot be found or reached,
// with its errno; both then end with status 1, as for any directory they cannot read.
[[nodiscard]] inline std::string MissingDirectoryMessage(std::string_view program,
                                                         std::string_view path, int error) {
    return std::string(program) + ": " + WithoutControls(path) +
           Tr(": cannot open the directory: ") + std::strerror(error) + '\n';
}

} // namespace common
