#pragma once

#include <iosfwd>
#include <string_view>

namespace common {

// Flushes `out` and tells whether everything written to it arrived; when not (a full disk, a
// closed pipe), says so on `err` as "PROGRAM: cannot write the output: REASON".
[[nodiscard]] bool Written(std::ostream& out, std::string_view program, std::ostream& err);

} // namespace common
