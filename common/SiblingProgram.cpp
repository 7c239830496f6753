#include "common/SiblingProgram.h"

#include <unistd.h>
#include <vector>

namespace common {

std::string SiblingProgramPath(const std::string& name) {
    // /proc/self/exe may be longer than PATH_MAX: grow the buffer until the link fits.
    std::vector<char> self(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
        if (n <= 0) {
            return name;
        }
        if (static_cast<std::size_t>(n) < self.size()) {
            const std::string path(self.data(), static_cast<std::size_t>(n));
            return path.substr(0, path.rfind('/') + 1) + name;
        }
        self.resize(self.size() * 2);
    }
}

void ExecSiblingProgram(const std::string& name) {
    const std::string path = SiblingProgramPath(name);
    std::string shownName = name;
    char* const arguments[] = {shownName.data(), nullptr};
    ::execv(path.c_str(), arguments);
}

} // namespace common
