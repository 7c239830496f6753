#pragma once

#include <string>

namespace common {

// The path of `name` in the directory of the running program: the suite's programs are
// installed side by side. Just `name` when the running program cannot be found.
[[nodiscard]] std::string SiblingProgramPath(const std::string& name);

// Replaces this process with the sibling program `name`, started without arguments. Returns
// only when that fails, with errno set.
void ExecSiblingProgram(const std::string& name);

} // namespace common
