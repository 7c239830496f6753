/*
 * Finds a helper program and turns the current process into it. The running program's directory
 * comes from /proc, the helper is looked for from there, and the resulting path goes to execv.
 */
#include "common/SiblingProgram.h"

#include <unistd.h>
#include <vector>

namespace common {

std::string_view InstalledHelperDirectory() {
    return SUITE_HELPER_DIRECTORY;
}

std::filesystem::path FindHelperProgram(const std::filesystem::path& programDirectory,
                                        std::string_view name) {
    std::filesystem::path beside = programDirectory / name;
    if (::access(beside.c_str(), X_OK) == 0) {
        return beside;
    }
    std::filesystem::path installed =
        (programDirectory / InstalledHelperDirectory() / name).lexically_normal();
    if (::access(installed.c_str(), X_OK) == 0) {
        return installed;
    }
    return beside;
}

std::filesystem::path RunningProgramDirectory() {
    // /proc/self/exe may be longer than PATH_MAX: grow the buffer until the link fits.
    std::vector<char> self(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
        if (n <= 0) {
            return {};
        }
        // readlink cuts a long target without an error and adds no NUL, so a completely filled
        // buffer may hold a shortened path. With 4096 bytes returned into 4096 the loop tries
        // again with 8192; only a smaller count proves the link whole.
        if (static_cast<std::size_t>(n) < self.size()) {
            return std::filesystem::path(std::string(self.data(), static_cast<std::size_t>(n)))
                .parent_path();
        }
        self.resize(self.size() * 2);
    }
}

std::string SiblingProgramPath(const std::string& name) {
    const std::filesystem::path directory = RunningProgramDirectory();
    return directory.empty() ? name : FindHelperProgram(directory, name).string();
}

void ExecSiblingProgram(const std::string& name) {
    const std::string path = SiblingProgramPath(name);
    std::string shownName = name;
    // execv wants pointers to mutable characters, hence the copy of the name, and a null pointer
    // to end the list.
    char* const arguments[] = {shownName.data(), nullptr};
    ::execv(path.c_str(), arguments);
}

} // namespace common
