#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// Whether a window program started with `args` (its name left out) and the environment read
// through `variable` can reach a display. Qt aborts when it finds none; asking first lets a
// program say so in one line. A platform named in "-platform NAME" or QT_QPA_PLATFORM decides
// which display it needs (X or Wayland); a platform that draws nowhere (offscreen, vnc, ...)
// needs none.
using EnvironmentLookup = const char* (*)(const char* name);
[[nodiscard]] const char* ProcessVariable(const char* name); // std::getenv
[[nodiscard]] bool DisplayReachable(const std::vector<std::string>& args,
                                    EnvironmentLookup variable = ProcessVariable);

// "PROGRAM: no display: use the command-line options, see --help\n"
[[nodiscard]] std::string NoDisplayMessage(std::string_view program);

} // namespace common
