// dorvane: with arguments the command-line scan, without them the window. The scan links no
// Qt, so a scripted run does not pay for loading the window's libraries.
#include "scanner/core/CommandLine.h"

#include "common/CommandLineText.h"
#include "common/DescriptorBuffer.h"
#include "common/SiblingProgram.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[]) {
    common::StartCommandLineTexts();
    if (argc > 1) {
        std::ios::sync_with_stdio(false);
        // Standard output through a buffer that keeps the reason of a failed write.
        common::DescriptorBuffer buffer(STDOUT_FILENO);
        std::ostream out(&buffer);
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr,
                              ::isatty(STDERR_FILENO) == 1);
    }
    common::ExecSiblingProgram("dorvane-window");
    std::cerr << "dorvane: " << common::Tr("cannot start ")
              << common::SiblingProgramPath("dorvane-window") << ": " << std::strerror(errno)
              << '\n';
    return 1;
}
