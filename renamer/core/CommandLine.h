#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quillet {

// quillet [--template T] [--recurse] [--dry-run] [--codepage NAME] DIRECTORY
// quillet [--template T] [--dry-run] [--codepage NAME] FILE...
// quillet --undo [JOURNAL], quillet --journals
// `args` leaves out the program's name. Returns the exit status: 0 when every file with a
// usable tag got its new name, 1 when some could not, 2 for wrong arguments. A progress line
// goes to `err` when it is a terminal.
[[nodiscard]] int RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                 std::ostream& err, bool errIsTerminal = false);

} // namespace quillet
