// dorvane: with arguments the command-line scan, without them the window. The scan links no
// Qt, so a scripted run does not pay for loading the window's libraries.
#include "scanner/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kWindowProgram = "dorvane-window";

// The window program lies beside this one.
std::string WindowProgramPath() {
    std::string self(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
    if (n <= 0) {
        return kWindowProgram;
    }
    self.resize(static_cast<std::size_t>(n));
    return self.substr(0, self.rfind('/') + 1) + kWindowProgram;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) {
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    }
    const std::string window = WindowProgramPath();
    char* const windowArgs[] = {const_cast<char*>(kWindowProgram), nullptr};
    ::execv(window.c_str(), windowArgs);
    std::fprintf(stderr, "dorvane: cannot start %s: %s\n", window.c_str(), std::strerror(errno));
    return 1;
}
