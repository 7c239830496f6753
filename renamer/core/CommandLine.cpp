/*
 * Turns the arguments into one action and an exit status. Parse fills an Options, or writes the
 * reason it cannot. RunCommandLine then tries help, version, the code page list, the journal list
 * and undo in that order, and each of these returns before the checks a rename needs. A rename has
 * its template, its paths and its journal directory checked before RenameRun gets the entries and
 * RunPrinter reports on them. Where Written does not confirm the output, the status is replaced by
 * a failure.
 */
#include "renamer/core/CommandLine.h"

#include "renamer/core/JournalDirectory.h"
#include "renamer/core/RenameRun.h"
#include "renamer/core/RunPrinter.h"
#include "renamer/core/UndoCommand.h"

#include "common/CommandLineText.h"
#include "common/MissingDirectory.h"
#include "common/OptionParser.h"
#include "common/PathText.h"
#include "common/SuiteSettingsFile.h"
#include "common/TagPlaceholders.h"
#include "common/TemplateTail.h"
#include "common/WrittenStream.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace quillet {
namespace {

// The literals break after each \xA7 because a hex escape takes in every hex digit that follows:
// "\xA71" would be read as one escape, not as the sign and a "1". The text stops where Usage()
// puts in the current code page, so the three parts must keep their order and their open brackets.
constexpr std::string_view kUsageHead = common::TrNoop(
    "Usage: quillet [--template T] [--recurse] [--dry-run] [--jobs N] [--codepage NAME]\n"
    "               [--tags SOURCE] DIRECTORY\n"
    "       quillet [--template T] [--dry-run] [--codepage NAME] [--tags SOURCE] FILE...\n"
    "       quillet --undo [--dry-run] [JOURNAL]\n"
    "       quillet --journals\n"
    "Renames MP3 files after their tags. Without arguments, opens the window.\n"
    "\n"
    "  -t, --template T  the new name without \".mp3\"; \xC2\xA7"
    "1 artist, \xC2\xA7"
    "2 title, \xC2\xA7"
    "3 album,\n"
    "                    \xC2\xA7"
    "4 year, \xC2\xA7"
    "5 comment (default \"\xC2\xA7"
    "1 - \xC2\xA7"
    "2\"); text after the last\n"
    "                    placeholder is left out: end T with \"\xC2\xA7"
    "\" to keep it, as in\n"
    "                    \"\xC2\xA7"
    "1 - \xC2\xA7"
    "2 (\xC2\xA7"
    "4)\xC2\xA7"
    "\". In bash, $'\\u00a7' types \"\xC2\xA7"
    "\": -t $'\\u00a71 - \\u00a72'\n"
    "  -r, --recurse     also the subdirectories, but none whose name begins with a dot\n"
    "      --follow-links  with --recurse, also symbolic links to directories, each\n"
    "                    directory once\n"
    "  -n, --dry-run     change nothing, print what would be done (with --undo too)\n"
    "  -j, --jobs N      rename N directories at a time (default 1); the output stays in the\n"
    "                    order of a run on one thread\n"
    "  -c, --codepage NAME  the code page of the tags' text (default: the suite's setting,\n");
// Begins with the bracket that closes the code page's "(default:" and ends before the tag source's
// name.
constexpr std::string_view kUsageMiddle = common::TrNoop(
    "); \"--codepage help\" lists the names\n"
    "      --tags SOURCE which tag gives the fields: id3v1 (ID3v1 only), id3v2 (ID3v2,\n"
    "                    else ID3v1) or any (ID3v1, else ID3v2); where a file has no ID3\n"
    "                    tag, id3v2 and any also read APEv2 (default: the suite's\n"
    "                    setting, now ");
constexpr std::string_view kUsageTail = common::TrNoop(
    ")\n"
    "      --no-journal  rename without writing an undo journal\n"
    "  -u, --undo [JOURNAL]  rename the files of a run back (default: the last run)\n"
    "      --journals    list the runs that can be undone\n"
    "  -h, --help        print this help\n"
    "      --version     print the version\n"
    "\n"
    "A file is never renamed over another one. Every run that renames a file writes an undo\n"
    "journal to $XDG_STATE_HOME/quillet (else ~/.local/state/quillet). Exit status: 0 when\n"
    "every file with a usable tag got its new name (or back its old one), 1 when some could\n"
    "not, 2 for wrong arguments.\n");

// The usage, with the page the suite's setting names now.
std::string Usage() {
    // Each part is translated on its own, since the two settings between them are known only at
    // run time. The "now" piece is looked up apart from the head, so a change to its spaces or
    // wording needs the same change in the translations.
    return common::Tr(kUsageHead) + common::Tr("                    now ") +
           std::string(common::SuiteSettingsFile::CurrentCodePage().Name()) +
           common::Tr(kUsageMiddle) +
           std::string(common::TagSourceName(common::SuiteSettingsFile::CurrentTagSource())) +
           common::Tr(kUsageTail);
}

// More directories at a time than this only queue up on the disk.
constexpr unsigned kMaxJobs = 64;

// On wrong arguments: where to look, not the whole help.
constexpr std::string_view kShortUsage =
    common::TrNoop("Usage: quillet [OPTION]... DIRECTORY | FILE...\n"
                   "Try 'quillet --help' for more information.\n");

// Split after \xA7 for the same reason as the usage: the digit must not become part of the escape.
constexpr std::string_view kDefaultTemplate = "\xC2\xA7"
                                              "1 - \xC2\xA7"
                                              "2";

// The defaults stand for options not given. Parse overwrites them one by one, so of an option
// given twice the later one counts.
struct Options {
    std::string templateText{kDefaultTemplate};
    bool recurse = false;
    bool followLinks = false;
    bool dryRun = false;
    bool help = false;
    bool version = false;
    unsigned jobs = 1;
    // Without --codepage, the windows' choice: both give the same names for one tree.
    common::CodePage codePage = common::SuiteSettingsFile::CurrentCodePage();
    bool listCodePages = false;
    common::TagSource tagSource = common::SuiteSettingsFile::CurrentTagSource();
    bool unknownCodePage = false; // said so with the names; no usage follows
    bool journal = true;
    bool undo = false;
    bool listJournals = false;
    // The operands: a directory or files for a rename, at most one journal for --undo, none for
    // --journals.
    std::vector<std::string> paths;
};

// The code page named by `name`, or the reason it names none.
bool SetCodePage(Options& options, const std::string& name, std::ostream& err) {
    // Tested before the lookup, so "help" is a request for the list and not an unknown name.
    // Returning true lets the rest of the arguments be parsed.
    if (name == "help") {
        options.listCodePages = true;
        return true;
    }
    const auto page = common::CodePage::FromName(name);
    if (!page) {
        err << "quillet: " << common::CodePage::UnknownName(name);
        // The flag makes Parse return the options instead of nothing, and RunCommandLine then
        // exits with 2 without adding the short usage.
        options.unknownCodePage = true;
        return false;
    }
    // A name can be known and still have no converter on this system. The flag stays unset here,
    // so the short usage follows this message.
    if (!page->IsAvailable()) {
        err << "quillet: " << common::Tr("this system cannot convert the code page ") << name
            << '\n';
        return false;
    }
    options.codePage = *page;
    return true;
}

// Ids for options without a letter start at 256, above the code of any letter used as an id, so
// the two kinds cannot meet in Parse's switch.
enum LongOnly { kNoJournal = 256, kJournals, kVersion, kFollowLinks, kTags };

// Built on the first call and shared afterwards. Each id here needs a case in Parse: one without a
// case falls to the default there and is ignored without a word.
const common::OptionParser& Parser() {
    using Value = common::OptionParser::Value;
    static const common::OptionParser parser({{"template", 't', Value::Required},
                                              {"recurse", 'r'},
                                              {"dry-run", 'n'},
                                              {"jobs", 'j', Value::Required},
                                              {"codepage", 'c', Value::Required},
                                              {"tags", kTags, Value::Required},
                                              {"follow-links", kFollowLinks},
                                              {"no-journal", kNoJournal},
                                              {"undo", 'u'},
                                              {"journals", kJournals},
                                              {"help", 'h'},
                                              {"version", kVersion}});
    return parser;
}

// Nothing, with the reason written to `err`, when the arguments make no sense.
std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err) {
    const auto parsed = Parser().Parse(args);
    if (!parsed.error.empty()) {
        // Three options have their own text for a missing value; any other error, a missing value
        // of --tags included, shows the parser's message.
        switch (parsed.missingValueId) {
        case 't':
            err << "quillet: " << parsed.missingValueOf << common::Tr(" needs a template\n");
            break;
        case 'c':
            err << "quillet: " << parsed.missingValueOf << common::Tr(" needs a code page\n");
            break;
        case 'j':
            err << "quillet: " << common::Tr("--jobs needs a positive number\n");
            break;
        default:
            err << "quillet: " << parsed.error << '\n';
        }
        return std::nullopt;
    }
    Options options;
    options.paths = parsed.operands;
    // A bad value ends the parse at once, and help is looked at only after the loop: "--help
    // --jobs 0" is an error, not a help text.
    for (const auto& [id, value] : parsed.options) {
        switch (id) {
        case 't':
            options.templateText = value;
            break;
        case 'r':
            options.recurse = true;
            break;
        case 'n':
            options.dryRun = true;
            break;
        case 'j': {
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), options.jobs);
            // All three tests are needed. "4x" converts to 4 but stops before the "x", "-1" and an
            // empty value are no unsigned number, a value too big for unsigned sets ec, and "0"
            // converts well but would leave no thread to work.
            if (ec != std::errc() || end != value.data() + value.size() || options.jobs == 0) {
                err << "quillet: " << common::Tr("--jobs needs a positive number\n");
                return std::nullopt;
            }
            // Each job is a thread: a number far past the disk's pace only exhausts them.
            if (options.jobs > kMaxJobs) {
                err << "quillet: " << common::Tr("--jobs takes at most ") << kMaxJobs << '\n';
                return std::nullopt;
            }
            break;
        }
        case 'c':
            if (!SetCodePage(options, value, err)) {
                // Options with unknownCodePage set are returned early and incomplete; the caller
                // must test that flag before it uses anything else in them.
                return options.unknownCodePage ? std::optional(options) : std::nullopt;
            }
            break;
        case kTags: {
            const auto source = common::TagSourceFromName(value);
            if (!source) {
                err << "quillet: " << common::UnknownTagSource(value) << '\n';
                return std::nullopt;
            }
            options.tagSource = *source;
            break;
        }
        case kFollowLinks:
            options.followLinks = true;
            break;
        case kNoJournal:
            options.journal = false;
            break;
        case 'u':
            options.undo = true;
            break;
        case kJournals:
            options.listJournals = true;
            break;
        case 'h':
            options.help = true;
            break;
        case kVersion:
            options.version = true;
            break;
        default:
            break;
        }
    }
    // These three need no paths and ignore the conflicts checked below, so they return first.
    if (options.help || options.version || options.listCodePages) {
        return options;
    }
    if (options.undo && options.listJournals) {
        err << "quillet: " << common::Tr("--undo and --journals go alone\n");
        return std::nullopt;
    }
    if (options.listJournals && !options.paths.empty()) {
        err << "quillet: " << common::Tr("--journals takes no paths\n");
        return std::nullopt;
    }
    if (options.undo && options.paths.size() > 1) {
        err << "quillet: " << common::Tr("--undo takes one journal\n");
        return std::nullopt;
    }
    // Must come before the test for empty paths, as both are complete without one.
    if (options.undo || options.listJournals) {
        return options;
    }
    if (options.paths.empty()) {
        err << "quillet: " << common::Tr("name a directory or MP3 files\n");
        return std::nullopt;
    }
    return options;
}

// stat follows links, so a link to a directory counts as one. A path that cannot be examined
// counts as no directory.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One path that does not exist and cannot be an MP3 file was meant as a directory; errno says
// why it cannot be opened.
bool MeantAsDirectory(const Options& options) {
    // Parse has refused an empty list for a rename, so front() exists.
    const std::string& path = options.paths.front();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        return false;
    }
    // Kept across the name tests, which may change errno; the caller reads it right after this
    // returns true. A missing "Music" or "Music/" is taken for a directory, a missing "song.mp3"
    // only with --recurse. Otherwise it goes on to the run as a named file.
    const int error = errno;
    const bool meant = options.recurse || path.ends_with('/') || !common::IsMp3Name(path);
    errno = error;
    return meant;
}

} // namespace

// Returns 2 for arguments that cannot be used, 1 for a missing directory or a journal that cannot
// be set up, and otherwise the status of the action taken.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool errIsTerminal) {
    const auto options = Parse(args, err);
    if (!options) {
        err << common::Tr(kShortUsage);
        return 2;
    }
    if (options->unknownCodePage) {
        return 2;
    }
    if (options->help || options->version) {
        out << (options->help ? Usage() : std::string("quillet " SUITE_VERSION "\n"));
        return common::Written(out, "quillet", err) ? 0 : 2;
    }
    if (options->listCodePages) {
        out << common::CodePage::NameList();
        return common::Written(out, "quillet", err) ? 0 : 2;
    }
    const auto journals = JournalDirectory::Default();
    if (options->listJournals) {
        const int status = ListJournals(journals, out, err);
        // Output that was not written makes even a successful listing a failure; the same holds
        // for undo and for a rename.
        return common::Written(out, "quillet", err) ? status : 1;
    }
    if (options->undo) {
        // No path is passed on as nullopt, which stands for the last run.
        const int status = UndoJournal(
            options->paths.empty() ? std::nullopt : std::optional(options->paths.front()), journals,
            out, err, options->dryRun, AskOnTerminal(err));
        return common::Written(out, "quillet", err) ? status : 1;
    }
    if (!common::HasPlaceholder(options->templateText, false)) {
        // Every file would come out as "empty fields": no run at all says more.
        err << "quillet: "
            << common::Tr("the template has no placeholder \xC2\xA7"
                          "1..\xC2\xA7"
                          "5\n")
            << common::Tr(kShortUsage);
        return 2;
    }
    // A warning only: the run goes on with the template as given.
    err << common::UnwrittenTailWarning("quillet", options->templateText);
    // Exactly one path that is a directory. With two or more paths the run is one of named files,
    // and a directory among them is refused below.
    const bool directoryMode = options->paths.size() == 1 && IsDirectory(options->paths.front());
    if (!directoryMode && options->paths.size() == 1 && MeantAsDirectory(*options)) {
        // Taken before the message is built, since building or writing it may change errno.
        const int error = errno;
        err << common::MissingDirectoryMessage("quillet", options->paths.front(), error);
        return 1;
    }
    if (!directoryMode) {
        // All paths are looked at before the first rename, so a directory named last does not stop
        // a run halfway.
        for (const auto& path : options->paths) {
            if (IsDirectory(path)) {
                err << "quillet: " << path
                    << common::Tr(" is a directory; name one directory or files\n")
                    << common::Tr(kShortUsage);
                return 2;
            }
        }
        // Reached with several files or with one that exists; a single missing path with --recurse
        // has already been reported as a missing directory.
        if (options->recurse) {
            err << "quillet: " << common::Tr("--recurse needs a directory\n")
                << common::Tr(kShortUsage);
            return 2;
        }
    }

    // A dry run changes nothing, so it does not create the journal directory either.
    const bool keepJournal = !options->dryRun && options->journal;
    // journals is empty when there is no home directory, and must be tested before Create() is
    // called on it. errno has a meaning only in the second case, and is saved before the output
    // can change it.
    if (keepJournal && (!journals || !journals->Create())) {
        const int error = errno;
        err << "quillet: " << common::Tr("cannot write the undo journal")
            << (journals ? common::Tr(" in ") + journals->Path() + ": " + std::strerror(error)
                         : std::string(common::Tr(": no home directory")))
            << common::Tr("\n(--no-journal renames without one)\n");
        return 1;
    }
    RenameEntries entries;
    if (directoryMode) {
        entries = WalkedDirectory{options->paths.front()};
    } else {
        entries = NamedFiles{options->paths};
    }
    // The same run as the window's, with one difference: the window stops listing a directory
    // at its first subdirectory named like an MP3 file, this renames every MP3 file beside it.
    RunPrinter printer(out, err, errIsTerminal, options->dryRun);
    // The template is passed as a function that refers to options, so options must outlive the
    // run. The printer is declared before the run and is therefore destroyed after it. A dry run
    // differs in two members: apply is false and journals is empty.
    RenameRun run({.entries = std::move(entries),
                   .recurse = options->recurse,
                   .followLinks = options->followLinks,
                   .jobs = options->jobs,
                   .apply = !options->dryRun,
                   .templateText = [&options] { return options->templateText; },
                   .codePage = options->codePage,
                   .tagSource = options->tagSource,
                   .journals = keepJournal ? journals : std::nullopt},
                  printer);
    const RunReport report = run.Run();
    const int status = printer.Finish(report, options->dryRun);
    // Without this note a directory whose MP3 files all lie in subdirectories would seem to have
    // been handled.
    if (directoryMode && !options->recurse && report.Files() == 0) {
        printer.NothingDirectly(options->paths.front());
    }
    // Checked last, so that it also covers what Finish and the note have printed.
    return common::Written(out, "quillet", err) ? status : 1;
}

} // namespace quillet
