/*
 * Turns a list of arguments into options, runs one scan with them and turns its outcome into an
 * exit status. RunCommandLine answers help, version and the code page list first, then checks the
 * directory and runs a ScanJob, which reports to a CommandLineObserver. The observer shows
 * progress, names what could not be read and counts it. A failed database decides the status
 * before that count does, so the count matters only once the database is written.
 */
#include "scanner/core/CommandLine.h"

#include "scanner/core/ScanJob.h"
#include "scanner/core/ScanObserver.h"

#include "common/CommandLineText.h"
#include "common/MissingDirectory.h"
#include "common/OptionParser.h"
#include "common/PathText.h"
#include "common/PrintableText.h"
#include "common/SuiteSettingsFile.h"
#include "common/TemplateTail.h"
#include "common/TerminalProgress.h"
#include "common/WrittenStream.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string_view>
#include <sys/stat.h>

namespace {

// Options without a short letter get ids above every char value, so they share one switch with the
// letters: 'h' is 104, kVersion 256, kFollowLinks 257 and kTags 258.
enum LongOnly { kVersion = 256, kFollowLinks, kTags };

const common::OptionParser& Parser() {
    using Value = common::OptionParser::Value;
    // Built at the first call and kept. Entries marked Required take a value, the others are plain
    // flags. A new entry also needs a case in ParseCommandLine, whose default label would drop it
    // without a word.
    static const common::OptionParser parser({{"template", 't', Value::Required},
                                              {"quotes", 'q'},
                                              {"append", 'a'},
                                              {"jobs", 'j', Value::Required},
                                              {"codepage", 'c', Value::Required},
                                              {"tags", kTags, Value::Required},
                                              {"output", 'o', Value::Required},
                                              {"follow-links", kFollowLinks},
                                              {"help", 'h'},
                                              {"version", kVersion}});
    return parser;
}

} // namespace

// The section sign is spelled as its two UTF-8 bytes, and the literal is broken after it because a
// hex escape swallows the hex digits that follow: \xA71 would be one escape too large for a char.
// The text is put together at each call, since it names the code page and tag source set at that
// moment.
std::string CommandLineUsage() {
    // The help as written, one line of source for each line of output.
    // clang-format off
    return std::string(common::Tr(
           "Usage: dorvane [--template T] [--quotes] [--append] [--jobs N] [--codepage NAME]\n"
           "               [--tags SOURCE] --output FILE DIRECTORY\n"
           "Writes one line per MP3 file below DIRECTORY into the database FILE.\n"
           "Without arguments dorvane opens its window.\n"
           "\n"
           "  -t, --template T  line template (default \"\xC2\xA7"
           "1 - \xC2\xA7"
           "2\"): \xC2\xA7"
           "1 artist, \xC2\xA7"
           "2 title,\n"
           "                    \xC2\xA7"
           "3 album, \xC2\xA7"
           "4 year, \xC2\xA7"
           "5 comment, \xC2\xA7"
           "6 path, \xC2\xA7"
           "7 file;\n"
           "                    text after the last placeholder is left out: end T with \"\xC2\xA7"
           "\" to\n"
           "                    keep it, as in \"\xC2\xA7"
           "1 - \xC2\xA7"
           "2 (\xC2\xA7"
           "4)\xC2\xA7"
           "\". In bash, $'\\u00a7' types \"\xC2\xA7"
           "\"\n"
           "  -q, --quotes      write each line between double quotes\n"
           "  -a, --append      add to FILE instead of replacing it\n"
           "  -j, --jobs N      read tags on N threads, at most 64 (default: three quarters of\n"
           "                    the available CPUs past four, at most 11, the walk's own threads\n"
           "                    counted; more threads than CPUs lose time)\n"
           "  -c, --codepage NAME  the code page of the tags' text (default: the suite's setting,\n")) +
           common::Tr("                    now ") +
           std::string(common::SuiteSettingsFile::CurrentCodePage().Name()) +
           common::Tr(
           "); \"--codepage help\" lists the names\n"
           "      --tags SOURCE which tag gives the fields: id3v1 (ID3v1 only), id3v2 (ID3v2,\n"
           "                    else ID3v1) or any (ID3v1, else ID3v2); where a file has no ID3\n"
           "                    tag, id3v2 and any also read APEv2 (default: the suite's\n"
           "                    setting, now ") +
           std::string(common::TagSourceName(common::SuiteSettingsFile::CurrentTagSource())) +
           common::Tr(
           ")\n"
           "      --follow-links  also enter symbolic links to directories, each directory once\n"
           "  -o, --output FILE the database to write; \"-\" writes it to standard output\n"
           "  -h, --help        show this text\n"
           "      --version     print the version\n"
           "\n"
           "Exit status: 0 written, 1 the database could not be written or a file or directory\n"
           "could not be read (each is named on stderr; the database is still written), 2 wrong\n"
           "arguments or an output that is an MP3 file.\n");
    // clang-format on
}

// Goes through the options in the order given. Help, version and the code page list return at
// once, so `--help` alone needs no output or directory, while `--jobs 0 --help` still fails on the
// number. An error found by the parser itself comes before all of this. When an option with a
// value is repeated, the last value wins.
CommandLineParse ParseCommandLine(const std::vector<std::string>& args) {
    const auto parsed = Parser().Parse(args);
    if (!parsed.error.empty()) {
        return {std::nullopt, parsed.error};
    }
    CommandLineOptions options;
    // Without --codepage, the windows' choice: both write the same lines for one tree.
    options.codePage = common::SuiteSettingsFile::CurrentCodePage();
    // Read before the loop, so that --tags overwrites it.
    options.tagSource = common::SuiteSettingsFile::CurrentTagSource();
    // Tells a missing --output from one with an empty value; options.output is empty in both
    // cases, but the messages differ.
    bool outputGiven = false;
    for (const auto& [id, value] : parsed.options) {
        switch (id) {
        case 'h':
            options.help = true;
            return {options, {}};
        case kVersion:
            options.version = true;
            return {options, {}};
        case kFollowLinks:
            options.followLinks = true;
            break;
        case 'q':
            options.useQuotes = true;
            break;
        case 'a':
            options.appendMode = true;
            break;
        case 't':
            options.templateText = value;
            break;
        case 'o':
            options.output = value;
            outputGiven = true;
            break;
        case 'c': {
            // Compared before the lookup, so this word is not looked up as the name of a code
            // page.
            if (value == "help") {
                options.listCodePages = true;
                return {options, {}};
            }
            const auto page = common::CodePage::FromName(value);
            if (!page) {
                // The false leaves the usage lines out after this message; the other errors
                // returned here keep the default of true.
                return {std::nullopt, common::CodePage::UnknownName(value), false};
            }
            // A known name is not enough: a page that cannot be converted here ends the run now,
            // before any file is read or the database is opened.
            if (!page->IsAvailable()) {
                return {std::nullopt,
                        common::Tr("this system cannot convert the code page ") + value};
            }
            options.codePage = *page;
            break;
        }
        case kTags: {
            const auto source = common::TagSourceFromName(value);
            if (!source) {
                return {std::nullopt, common::UnknownTagSource(value)};
            }
            options.tagSource = *source;
            break;
        }
        case 'j': {
            unsigned jobs = 0;
            // The whole value must be one number: "8" passes, while "8x" stops at the x and fails.
            // An empty value, "-1", "+8" and a number too large for unsigned fail through ec. Zero
            // is refused because RunCommandLine reads 0 as "no --jobs given".
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
            if (ec != std::errc() || end != value.data() + value.size() || jobs == 0) {
                return {std::nullopt, common::Tr("--jobs needs a positive number")};
            }
            options.jobs = jobs;
            break;
        }
        default:
            break;
        }
    }
    // Every option is known to be fine before the first missing piece is named.
    const auto& positional = parsed.operands;
    // Holds at most one message, chosen in a fixed order: with no arguments at all, only the
    // missing --output is named.
    std::string error;
    if (!outputGiven) {
        error = common::Tr("--output FILE is missing");
    } else if (options.output.empty()) {
        error = common::Tr("--output needs a file name");
    } else if (positional.size() != 1) {
        error = positional.empty() ? common::Tr("DIRECTORY is missing")
                                   : common::Tr("only one DIRECTORY can be scanned");
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    // There is exactly one operand here, so front() is valid.
    options.directory = positional.front();
    return {options, {}};
}

namespace {

// On wrong arguments: where to look, not the whole help.
constexpr std::string_view kShortUsage =
    common::TrNoop("Usage: dorvane [OPTION]... --output FILE DIRECTORY\n"
                   "Try 'dorvane --help' for more information.\n");

// The control characters of a file name would break the line it is reported on.
std::string Shown(std::string_view path) {
    return common::WithoutControls(path);
}

// Progress on a terminal, and one line on the error stream for each file or directory left
// out of the database's tags.
class CommandLineObserver : public ScanObserver {
public:
    CommandLineObserver(std::ostream& err, bool terminal)
        : m_progress(err, terminal, common::Tr("Walking")) {}

    // The bar is told only that something was reached; the names are dropped.
    void DirectoryEntered(std::string_view) override { m_progress.DirectoryEntered(); }
    void FileReached(std::string_view) override { m_progress.FileReached(); }

    // Files are named after every unreadable directory, as when the walk came first: the few
    // met while the walk goes on wait for its end.
    void FileUnreadable(std::string_view fullPath, int error) override {
        // An error of 0 carries no errno and stands for an entry that is not a regular file. With
        // EACCES the line reads like "dorvane: music/a.mp3: cannot read the file: Permission
        // denied".
        std::string line = "dorvane: " + Shown(fullPath) + ": " +
                           (error == 0 ? std::string(common::Tr("not a regular file"))
                                       : common::Tr("cannot read the file: ") +
                                             std::string(std::strerror(error))) +
                           '\n';
        // Counted when met, not when printed, so a held line is already part of the total.
        ++m_skipped;
        if (m_walked) {
            m_progress.PrintAbove(line);
        } else {
            m_held.push_back(std::move(line));
        }
    }
    // The line is still written: a damaged tag is no file left out.
    void TagDamaged(std::string_view fullPath, const std::string& problem) override {
        // m_skipped stays as it is, so a run whose only trouble is damaged tags still ends with
        // status 0.
        std::string line = "dorvane: " + Shown(fullPath) + ": " + problem + '\n';
        if (m_walked) {
            m_progress.PrintAbove(line);
        } else {
            m_held.push_back(std::move(line));
        }
    }
    // The total is known only when the walk is over, so this call also releases the held lines.
    // The bar has its total before they are printed above it.
    void FilesCounted(std::uint64_t total) override {
        m_progress.FilesCounted(total);
        PrintHeld();
    }
    // Also when a failed database ended the walk early.
    void PrintHeld() {
        // From here on, lines about files are printed at once instead of being held. The list is
        // emptied afterwards, so a second call prints nothing twice.
        m_walked = true;
        for (const auto& line : m_held) {
            m_progress.PrintAbove(line);
        }
        m_held.clear();
    }
    // Named, but no failure: the tree holds what it links to only when asked for.
    void LinkNotFollowed(const std::string& path) override {
        m_progress.PrintAbove("dorvane: " + Shown(path) +
                              common::Tr(": symbolic link to a directory, not followed\n"));
    }
    void DirectoryUnreadable(const std::string& path, int error) override {
        // Printed at once even during the walk, which is what puts directories ahead of the held
        // file lines.
        m_progress.PrintAbove("dorvane: " + Shown(path) +
                              common::Tr(": cannot read the directory: ") + std::strerror(error) +
                              '\n');
        // One for the directory itself, however many files it may hold.
        ++m_skipped;
    }
    [[nodiscard]] std::uint64_t Skipped() const { return m_skipped; }

private:
    // Each line in one piece: the error stream writes at once.
    common::TerminalProgress m_progress;
    // This flag, the held lines and the count have no lock, so the observer's methods must be
    // called one at a time.
    bool m_walked = false;
    std::vector<std::string> m_held;
    std::uint64_t m_skipped = 0;
};

} // namespace

// `out` gets only the answers to --help, --version and `--codepage help`. Warnings, progress and
// errors go to `err`, which keeps them apart from the database lines when `--output -` sends those
// to standard output.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool errIsTerminal) {
    const CommandLineParse parse = ParseCommandLine(args);
    if (!parse.options) {
        err << "dorvane: " << parse.error;
        if (parse.withUsage) {
            err << '\n' << common::Tr(kShortUsage);
        }
        return 2;
    }
    const CommandLineOptions& options = *parse.options;
    // Parsing stops at the first of the two, so they are not both set.
    if (options.help || options.version) {
        out << (options.help ? CommandLineUsage() : "dorvane " SUITE_VERSION "\n");
        // An answer that could not be written is a failure too: a script that saves the help on a
        // full disk gets 2, not 0.
        return common::Written(out, "dorvane", err) ? 0 : 2;
    }
    if (options.listCodePages) {
        out << common::CodePage::NameList();
        return common::Written(out, "dorvane", err) ? 0 : 2;
    }
    // The run goes on after this text. With "§1 (§4)" the closing parenthesis is missing from the
    // lines, because LineTemplate keeps nothing after the last field code.
    err << common::UnwrittenTailWarning("dorvane", options.templateText);
    struct stat st {};
    // stat follows links, so a symbolic link to a directory is accepted as DIRECTORY even without
    // --follow-links. A path that cannot be reached gives 1, one that is no directory gives 2.
    if (::stat(options.directory.c_str(), &st) != 0) {
        err << common::MissingDirectoryMessage("dorvane", options.directory, errno);
        return 1;
    }
    if (!S_ISDIR(st.st_mode)) {
        err << "dorvane: " << Shown(options.directory) << common::Tr(" is not a directory\n");
        return 2;
    }
    // "-" is standard output, as for most programs that write a file.
    const bool toStandardOutput = options.output == "-";
    // For messages only. The job gets the name as typed, since a control character may really be
    // part of it.
    const std::string shownOutput =
        toStandardOutput ? common::Tr("standard output") : Shown(options.output);
    if (toStandardOutput) {
        // DatabaseFile writes to a descriptor, past this stream's buffer; text still waiting in
        // `out` would come out after database lines.
        out.flush();
    }
    // Designated initializers must follow the order in which ScanJob declares its members, so a
    // new setting has to be added at the matching place.
    const ScanJob job{.database = options.output,
                      .toStandardOutput = toStandardOutput,
                      .appendMode = options.appendMode,
                      .directory = options.directory,
                      .templateText = options.templateText,
                      .useQuotes = options.useQuotes,
                      .threads = options.jobs != 0 ? options.jobs : TreeScan::DefaultThreads(),
                      .codePage = options.codePage,
                      .followLinks = options.followLinks,
                      .tagSource = options.tagSource};
    ScanJob::Result result;
    std::uint64_t skipped = 0;
    {
        // The block ends the observer, and its progress bar with it, before the closing messages
        // go to the same stream. The result and the count are declared outside because they are
        // needed after it.
        CommandLineObserver observer(err, errIsTerminal);
        result = job.Run(observer);
        // Must come before the observer is destroyed: when the run ended without FilesCounted, the
        // held lines would be lost with it.
        observer.PrintHeld();
        skipped = observer.Skipped();
    }
    // Each failed outcome returns here, so the count of skipped files is not mentioned for a
    // database that was not written. An MP3 file as target is a wrong argument and gives 2; a file
    // that cannot be created or written gives 1.
    switch (result.outcome) {
    case ScanJob::Outcome::DatabaseIsMp3:
        err << "dorvane: " << Shown(options.output)
            << common::Tr(": will not write the database over an MP3 file\n");
        return 2;
    case ScanJob::Outcome::NotCreated:
        err << "dorvane: " << common::Tr("Error creating database... ") << shownOutput << ": "
            << std::strerror(result.error) << '\n';
        return 1;
    case ScanJob::Outcome::NotWritten:
        err << "dorvane: " << common::Tr("Error writing database... ") << shownOutput << ": "
            << std::strerror(result.error) << '\n';
        return 1;
    case ScanJob::Outcome::Written:
        break;
    }
    // The database stays in place although the status is 1. Two unreadable files and one
    // unreadable directory are reported together as "3 files or directories".
    if (skipped != 0) {
        err << "dorvane: " << skipped
            << (skipped == 1 ? common::Tr(" file or directory")
                             : common::Tr(" files or directories"))
            << common::Tr(" could not be read; the database holds everything else\n");
        return 1;
    }
    return 0;
}
