#pragma once

#include <filesystem>
#include <string_view>

namespace common {

// The data files a program reads (the About picture, readme.txt). The build tree keeps them
// beside the programs; an installed tree keeps the programs in bin/ and the data in
// ../share/velmora/.
inline constexpr std::string_view kInstalledDataDirectory = "../share/velmora";

// The file `name` beside the program, else in the installed data directory. When neither
// exists the path beside the program is returned, so that a message names a place to look.
[[nodiscard]] std::filesystem::path FindProgramData(const std::filesystem::path& programDirectory,
                                                    std::string_view name);

} // namespace common
