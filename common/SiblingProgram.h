#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// The helpers a program starts (the window programs) are not on the PATH: the build tree keeps
// them beside the programs, an installed tree in libexec/velmora/. This is that directory
// relative to the programs' bin/ (for example "../libexec/velmora").
[[nodiscard]] std::string_view InstalledHelperDirectory();

// The helper `name` beside the program, else in the installed helper directory. When neither
// exists the path beside the program is returned, so that a message names a place to look.
[[nodiscard]] std::filesystem::path FindHelperProgram(const std::filesystem::path& programDirectory,
                                                      std::string_view name);

// The directory of the running program's file, or an empty path when it cannot be found.
[[nodiscard]] std::filesystem::path RunningProgramDirectory();

// The path of the helper `name` of the running program (see FindHelperProgram). Just `name`
// when the running program cannot be found.
[[nodiscard]] std::string SiblingProgramPath(const std::string& name);

// Replaces this process with the helper `name`, started without arguments. Returns only when
// that fails, with errno set.
void ExecSiblingProgram(const std::string& name);

} // namespace common
