/*
 * Tries two places in turn, asking the file system about each, and the first hit wins.
 */
#include "common/ProgramData.h"

#include <system_error>

namespace common {

std::filesystem::path FindProgramData(const std::filesystem::path& programDirectory,
                                      std::string_view name) {
    // Taking the error code keeps exists from throwing; a path that cannot be checked counts as
    // not there.
    std::error_code error;
    std::filesystem::path beside = programDirectory / name;
    if (std::filesystem::exists(beside, error)) {
        return beside;
    }
    std::filesystem::path installed =
        (programDirectory / kInstalledDataDirectory / name).lexically_normal();
    if (std::filesystem::exists(installed, error)) {
        return installed;
    }
    return beside;
}

} // namespace common
