#pragma once

#include <optional>
#include <string>
#include <vector>

// `dorvane [--template T] [--quotes] [--append] [--jobs N] --output FILE DIRECTORY`: the same
// database a Run writes with those settings, for scripts and for large trees.
struct CommandLineOptions {
    std::string templateText = "\xC2\xA7"
                               "1 - \xC2\xA7"
                               "2";
    bool useQuotes = false;
    bool appendMode = false;
    unsigned jobs = 0; // 0: one thread per available CPU
    std::string output;
    std::string directory;
    bool help = false;
};

struct CommandLineParse {
    std::optional<CommandLineOptions> options;
    std::string error; // set when `options` is empty
};

[[nodiscard]] CommandLineParse ParseCommandLine(const std::vector<std::string>& args);

[[nodiscard]] const char* CommandLineUsage();

// Exit codes: 0 written, 1 the database could not be written, 2 wrong arguments.
[[nodiscard]] int RunCommandLine(const std::vector<std::string>& args);
