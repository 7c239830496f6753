#pragma once

#include <string>
#include <string_view>

namespace common {

// The warning a command line gives once for a template whose text after its last placeholder
// would be left out, as "PROGRAM: ... \")\" ...\n"; empty when nothing is left out.
[[nodiscard]] std::string UnwrittenTailWarning(std::string_view program,
                                               std::string_view templateText);

} // namespace common
