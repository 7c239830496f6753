#include "renamer/core/CommandLine.h"

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/MainModule.h"
#include "renamer/core/RenameByTag.h"

#include "common/DirectoryWalk.h"
#include "common/PathText.h"

#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace quillet {
namespace {

constexpr std::string_view kUsage =
    "Usage: quillet [--template T] [--recurse] [--dry-run] DIRECTORY\n"
    "       quillet [--template T] [--dry-run] FILE...\n"
    "Renames MP3 files after their ID3v1 tags. Without arguments, opens the window.\n"
    "\n"
    "  -t, --template T  the new name without \".mp3\"; \xC2\xA7"
    "1 artist, \xC2\xA7"
    "2 title, \xC2\xA7"
    "3 album,\n"
    "                    \xC2\xA7"
    "4 year, \xC2\xA7"
    "5 comment (default \"\xC2\xA7"
    "1 - \xC2\xA7"
    "2\")\n"
    "  -r, --recurse     also the subdirectories, but none whose name begins with a dot\n"
    "  -n, --dry-run     change nothing, print what would be done\n"
    "  -h, --help        print this help\n"
    "\n"
    "A file is never renamed over another one. Exit status: 0 when every file with a usable\n"
    "tag got its new name, 1 when some could not, 2 for wrong arguments.\n";

constexpr std::string_view kDefaultTemplate = "\xC2\xA7"
                                              "1 - \xC2\xA7"
                                              "2";

struct Options {
    std::string templateText{kDefaultTemplate};
    bool recurse = false;
    bool dryRun = false;
    bool help = false;
    std::vector<std::string> paths;
};

// Nothing, with the reason written to `err`, when the arguments make no sense.
std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "-r" || arg == "--recurse") {
            options.recurse = true;
        } else if (arg == "-n" || arg == "--dry-run") {
            options.dryRun = true;
        } else if (arg.starts_with("--template=")) {
            options.templateText = arg.substr(std::strlen("--template="));
        } else if (arg == "-t" || arg == "--template") {
            if (i + 1 == args.size()) {
                err << "quillet: " << arg << " needs a template\n";
                return std::nullopt;
            }
            options.templateText = args[++i];
        } else {
            err << "quillet: unknown option " << arg << '\n';
            return std::nullopt;
        }
    }
    if (options.help) {
        return options;
    }
    if (options.paths.empty()) {
        err << "quillet: name a directory or MP3 files\n";
        return std::nullopt;
    }
    return options;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Reason(const FileResult& result) {
    switch (result.outcome) {
    case FileOutcome::Renamed:
        return {};
    case FileOutcome::NoTag:
        return "no tag";
    case FileOutcome::NoFieldValue:
        return "empty fields";
    case FileOutcome::Separator:
        return "separator in the new name " + result.newName;
    case FileOutcome::CannotOpen:
        return result.error == 0 ? "cannot open"
                                 : "cannot open: " + std::string(std::strerror(result.error));
    case FileOutcome::NotRegular:
        return "not a regular file";
    case FileOutcome::SameName:
        return "name unchanged";
    case FileOutcome::NameTaken:
        return "name taken: " + result.newName;
    case FileOutcome::TooLong:
        return "new name too long: " + result.newName;
    case FileOutcome::Unsafe:
        return "the file system cannot rename without the risk of replacing a file";
    case FileOutcome::Failed:
        break;
    }
    return "cannot rename: " + std::string(std::strerror(result.error));
}

class Run {
public:
    Run(const Options& options, std::ostream& out, std::ostream& err)
        : m_options(options)
        , m_out(out)
        , m_err(err) {}

    // `shown` is how the directory is written in the output: as the user gave it.
    void File(DirectoryListing& listing, const std::string& shown, const std::string& name) {
        ++m_files;
        const auto result = RenameByTag(listing, name, m_options.templateText, !m_options.dryRun);
        if (result.outcome == FileOutcome::Renamed) {
            ++m_renamed;
            m_out << shown << name << " -> " << shown << result.newName << '\n';
            return;
        }
        m_failed = m_failed || IsFailure(result.outcome);
        m_err << shown << name << ": " << Reason(result) << '\n';
    }

    void LeftAlone(const std::string& shown, const char* reason, bool failure) {
        ++m_files;
        m_failed = m_failed || failure;
        m_err << shown << ": " << reason << '\n';
    }

    void UnreadableDirectory(const std::string& shown, int error) {
        m_failed = true;
        m_err << shown << ": cannot read the directory: " << std::strerror(error) << '\n';
    }

    int Finish() {
        m_out << m_renamed << " of " << m_files << " files "
              << (m_options.dryRun ? "would be renamed" : "renamed") << ", " << m_files - m_renamed
              << " left alone\n";
        m_out.flush();
        return m_failed ? 1 : 0;
    }

private:
    const Options& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    long long m_files = 0;
    long long m_renamed = 0;
    bool m_failed = false;
};

// The same walk as the window's, with one difference: the window stops listing a directory at
// its first subdirectory named like an MP3 file, this renames every MP3 file beside it.
void RenameDirectory(Run& run, const std::string& path, bool recurse) {
    using Next = common::DirectoryWalk::Next;
    const common::DirectoryWalk walk;
    (void)walk.Walk(path, {.directory =
                               [&](const common::DirectoryWalk::Directory& dir) {
                                   DirectoryListing listing(dir.path, dir.fd, dir.entries,
                                                            Mp3Entries::AllFiles);
                                   if (!listing.Readable()) {
                                       run.UnreadableDirectory(dir.path, listing.Error());
                                   }
                                   for (const auto& name : listing.Mp3Files()) {
                                       run.File(listing, dir.path, name);
                                   }
                                   return recurse ? Next::Continue : Next::Stop;
                               },
                           .unreadable =
                               [&](const std::string& shown, int error) {
                                   run.UnreadableDirectory(shown, error);
                                   return Next::Continue;
                               }});
}

void RenameFiles(Run& run, const std::vector<std::string>& paths) {
    std::map<std::string, DirectoryListing> listings;
    for (const auto& path : paths) {
        const auto slash = path.rfind('/');
        const std::string shown = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        const std::string name = path.substr(shown.size());
        struct stat st {};
        if (name.empty() || ::stat(path.c_str(), &st) != 0) {
            run.LeftAlone(path, "cannot open", true);
            continue;
        }
        // Opening a fifo or a device to read its tail could block for good.
        if (!S_ISREG(st.st_mode)) {
            run.LeftAlone(path, "not a regular file", false);
            continue;
        }
        if (!common::IsMp3Name(name)) {
            run.LeftAlone(path, "not an MP3 file", false);
            continue;
        }
        const std::string dir = shown.empty() ? "./" : shown;
        // One listing for each directory however it is written ("a/", "./a/"), so that a dry
        // run meets the same collisions as a real one.
        struct stat dirStat {};
        const std::string key =
            ::stat(dir.c_str(), &dirStat) == 0
                ? std::to_string(dirStat.st_dev) + ':' + std::to_string(dirStat.st_ino)
                : dir;
        auto listing = listings.find(key);
        if (listing == listings.end()) {
            listing = listings.try_emplace(key, dir, Mp3Entries::AllFiles).first;
        }
        run.File(listing->second, shown, name);
    }
}

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = Parse(args, err);
    if (!options) {
        err << kUsage;
        return 2;
    }
    if (options->help) {
        out << kUsage;
        return 0;
    }
    const bool directoryMode = options->paths.size() == 1 && IsDirectory(options->paths.front());
    if (!directoryMode) {
        for (const auto& path : options->paths) {
            if (IsDirectory(path)) {
                err << "quillet: " << path << " is a directory; name one directory or files\n"
                    << kUsage;
                return 2;
            }
        }
        if (options->recurse) {
            err << "quillet: --recurse needs a directory\n" << kUsage;
            return 2;
        }
    }

    Run run(*options, out, err);
    if (directoryMode) {
        RenameDirectory(run, options->paths.front(), options->recurse);
    } else {
        RenameFiles(run, options->paths);
    }
    return run.Finish();
}

} // namespace quillet
