/*
 * Runs a scan from the command line. ParseCommandLine turns the arguments into options or one
 * error text, and RunCommandLine acts on them: it checks the directory, opens the database, walks
 * the tree and writes the lines. The exit status tells wrong arguments from a database that
 * failed.
 */
#include "scanner/CommandLine.h"

#include "scanner/DatabaseFile.h"
#include "scanner/LineTemplate.h"
#include "scanner/ScanTree.h"
#include "scanner/ScanWriter.h"
#include "scanner/TerminalProgress.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace {

// "--name value" and "--name=value" both work.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
               std::string& value, std::string& error) {
    // True means the argument was this option, even if its value is missing; the caller must then
    // look at error.
    const std::string_view arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) {
            error = std::string(name) + " needs a value";
            return true;
        }
        // Moves i onto the value, so that the caller's loop steps past it. The value is taken as
        // it is, even if it begins with "-".
        value = args[++i];
        return true;
    }
    // The size test keeps the index in range. "--jobs=4" gives "4", "--output=" gives an empty
    // value, and "--jobsx=4" doesn't match.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        return true;
    }
    return false;
}

} // namespace

const char* CommandLineUsage() {
    // The literals are split after \xA7 because a hex escape takes in every hex digit that
    // follows; "\xA71" would be read as one number.
    return "Usage: dorvane [--template T] [--quotes] [--append] [--jobs N] --output FILE "
           "DIRECTORY\n"
           "Writes one line per MP3 file below DIRECTORY into the database FILE.\n"
           "Without arguments dorvane opens its window.\n"
           "\n"
           "  --template T  line template (default \"\xC2\xA7"
           "1 - \xC2\xA7"
           "2\"): \xC2\xA7"
           "1 artist, \xC2\xA7"
           "2 title,\n"
           "                \xC2\xA7"
           "3 album, \xC2\xA7"
           "4 year, \xC2\xA7"
           "5 comment, \xC2\xA7"
           "6 path, \xC2\xA7"
           "7 file\n"
           "  --quotes      write each line between double quotes\n"
           "  --append      add to FILE instead of replacing it\n"
           "  --jobs N      read tags on N threads (default: one per available CPU)\n"
           "  --output FILE the database to write\n"
           "  --help        show this text\n"
           "\n"
           "Exit status: 0 written, 1 the database could not be written, 2 wrong arguments.\n";
}

CommandLineParse ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions options;
    std::vector<std::string> positional;
    std::string error;
    bool outputGiven = false;
    // Stops at the first error, so that is the one reported.
    for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Help skips the checks below, so it needs neither an output nor a directory. An error
            // in an earlier argument still wins.
            return {options, {}};
        }
        if (arg == "--quotes") {
            options.useQuotes = true;
        } else if (arg == "--append") {
            options.appendMode = true;
        } else if (TakeValue(args, i, "--template", value, error)) {
            options.templateText = value;
        } else if (TakeValue(args, i, "--output", value, error)) {
            options.output = value;
            outputGiven = true;
        } else if (TakeValue(args, i, "--jobs", value, error)) {
            unsigned jobs = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
            // The whole value must be a number: "4x" stops before the end, "-1" and an empty value
            // don't parse, and a number too large for unsigned sets ec. Zero is refused because
            // RunCommandLine reads it as "use the available CPUs".
            if (ec != std::errc() || end != value.data() + value.size() || jobs == 0) {
                error = "--jobs needs a positive number";
            }
            options.jobs = jobs;
        } else if (arg == "--") {
            // Everything after "--" is positional, so a directory whose name begins with "-" can
            // be given.
            positional.insert(positional.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              args.end());
            break;
        } else if (arg.starts_with("-") && arg != "-") {
            error = "unknown option " + arg;
        } else {
            positional.push_back(arg);
        }
    }
    // outputGiven tells a missing --output from one with an empty value, which get different
    // messages.
    if (error.empty() && !outputGiven) {
        error = "--output FILE is missing";
    } else if (error.empty() && options.output.empty()) {
        error = "--output needs a file name";
    } else if (error.empty() && positional.size() != 1) {
        error = positional.empty() ? "DIRECTORY is missing" : "only one DIRECTORY can be scanned";
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    options.directory = positional.front();
    return {options, {}};
}

int RunCommandLine(const std::vector<std::string>& args) {
    const CommandLineParse parse = ParseCommandLine(args);
    if (!parse.options) {
        std::fprintf(stderr, "dorvane: %s\n%s", parse.error.c_str(), CommandLineUsage());
        return 2;
    }
    const CommandLineOptions& options = *parse.options;
    // Must come before the directory check, as help returns without a directory set.
    if (options.help) {
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    }
    struct stat st {};
    // Checked before the database is opened, so a wrong directory leaves the output file
    // untouched. stat follows symbolic links, so a link to a directory is accepted.
    if (::stat(options.directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "dorvane: %s is not a directory\n", options.directory.c_str());
        return 2;
    }

    DatabaseFile database;
    if (!database.Open(options.output, options.appendMode)) {
        std::fprintf(stderr, "dorvane: Error creating database... %s: %s\n", options.output.c_str(),
                     std::strerror(errno));
        return 1;
    }
    const LineTemplate lineTemplate(options.templateText);
    const ScanWriter writer{lineTemplate, options.useQuotes,
                            options.jobs != 0 ? options.jobs : ScanWriter::AvailableCpus()};
    {
        // The walk comes first because it yields the total that progress needs before Write
        // starts. The block ends the progress display before an error from Close can be printed.
        TerminalProgress progress(stderr);
        ScanTree tree;
        tree.WalkDirs(options.directory, progress);
        progress.FilesCounted(tree.fileTotal());
        writer.Write(tree, database, progress);
    }
    // The scan counts as written only once Close succeeds.
    if (!database.Close()) {
        std::fprintf(stderr, "dorvane: Error writing database... %s: %s\n", options.output.c_str(),
                     std::strerror(errno));
        return 1;
    }
    return 0;
}
