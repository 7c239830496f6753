#pragma once

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// `dorvane [--template T] [--quotes] [--append] [--jobs N] [--codepage NAME] [--tags SOURCE]
// --output FILE
// DIRECTORY`: the same database a Run writes with those settings, for scripts and for large trees.
struct CommandLineOptions {
    std::string templateText = "\xC2\xA7"
                               "1 - \xC2\xA7"
                               "2";
    bool useQuotes = false;
    bool appendMode = false;
    bool followLinks = false;
    unsigned jobs = 0;         // 0: one thread per available CPU
    common::CodePage codePage; // without --codepage, the suite's setting
    common::TagSource tagSource = common::TagSource::Id3v1Only; // without --tags, the setting
    bool listCodePages = false;                                 // "--codepage help"
    std::string output;
    std::string directory;
    bool help = false;
    bool version = false;
};

struct CommandLineParse {
    std::optional<CommandLineOptions> options;
    std::string error;     // set when `options` is empty
    bool withUsage = true; // false where the error lists what to give instead
};

[[nodiscard]] CommandLineParse ParseCommandLine(const std::vector<std::string>& args);

[[nodiscard]] std::string CommandLineUsage();

// `args` leaves out the program's name. Exit codes: 0 written, 1 the database could not be
// written or something could not be read, 2 wrong arguments. A progress bar goes to `err`
// when it is a terminal.
[[nodiscard]] int RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                 std::ostream& err, bool errIsTerminal = false);
