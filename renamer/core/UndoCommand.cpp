#include "renamer/core/UndoCommand.h"

#include "common/CommandLineText.h"
#include "common/PrintableText.h"

#include "renamer/core/RunReport.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <ostream>
#include <unistd.h>

namespace quillet {
namespace {

std::string Shown(std::string_view text) {
    return common::WithoutControls(text);
}

std::string Joined(const std::string& directory, const std::string& name) {
    return directory.ends_with('/') ? directory + name : directory + '/' + name;
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The path with every link resolved; as it stands where it cannot be.
std::string Resolved(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Whether one of the two directories holds the other, or they are one.
bool SameTree(const std::string& a, const std::string& b) {
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner == outer || outer == "/" ||
               (inner.starts_with(outer) && inner[outer.size()] == '/');
    };
    return within(a, b) || within(b, a);
}

std::string CurrentDirectory() {
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string();
}

} // namespace

AskUser AskOnTerminal(std::ostream& err) {
    return [&err](const std::string& question) -> std::optional<bool> {
        if (::isatty(STDIN_FILENO) == 0) {
            return std::nullopt;
        }
        err << question << " [y/N] " << std::flush;
        std::string answer;
        if (!std::getline(std::cin, answer)) {
            return false;
        }
        return answer == "y" || answer == "Y" || answer == "yes";
    };
}

std::string JournalTime(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

std::string UndoReason(const UndoneFile& file) {
    switch (file.outcome) {
    case UndoOutcome::Restored:
        return {};
    case UndoOutcome::NewNameGone:
        return common::Tr("the renamed file is gone");
    case UndoOutcome::OldNameTaken:
        return common::Tr("another file bears the old name ") + file.oldName;
    case UndoOutcome::Failed:
        break;
    }
    return common::Tr("cannot rename back to ") + file.oldName + ": " + std::strerror(file.error);
}

std::string UndoReasonKind(const UndoneFile& file) {
    if (file.outcome == UndoOutcome::OldNameTaken) {
        return common::Tr("another file bears the old name");
    }
    if (file.outcome == UndoOutcome::Failed) {
        return std::string(common::Tr("cannot rename back: ")) + std::strerror(file.error);
    }
    return UndoReason(file);
}

std::string UndoQuestion(const Journal& journal) {
    const std::size_t count = journal.UndoableCount();
    return CountOfFiles(count) +
           (count == 1 ? common::Tr(" was renamed in ") : common::Tr(" were renamed in ")) +
           Shown(journal.RunDirectory()) + common::Tr(" on ") + JournalTime(journal.Time()) +
           (count == 1 ? common::Tr(".\nRename it back to its old name ?")
                       : common::Tr(".\nRename them back to their old names ?"));
}

std::string UndoSummary(const UndoResult& result) {
    std::string text = CountOfFiles(result.restored) + common::Tr(" restored.");
    if (result.leftAlone.empty()) {
        return text;
    }
    ReasonCounts kinds;
    for (const auto& file : result.leftAlone) {
        CountReason(kinds, UndoReasonKind(file));
    }
    return text + "\n\n" + LeftAloneText(result.leftAlone.size(), {}, kinds);
}

int ListJournals(const std::optional<JournalDirectory>& directory, std::ostream& out,
                 std::ostream& err) {
    if (!directory) {
        err << "quillet: "
            << common::Tr("no state directory: neither XDG_STATE_HOME nor a home directory is "
                          "known\n");
        return 1;
    }
    const auto journals = directory->List();
    if (journals.empty()) {
        out << common::Tr("No rename runs in ") << Shown(directory->Path()) << '\n';
        return 0;
    }
    for (const auto& journal : journals) {
        const std::size_t renamed = journal.RenamedCount();
        const std::size_t undone = renamed - journal.UndoableCount();
        out << FileName(journal.Path()) << "  " << JournalTime(journal.Time()) << "  " << renamed
            << (renamed == 1 ? common::Tr(" file") : common::Tr(" files"));
        if (undone == renamed) {
            out << common::Tr(", undone");
        } else if (undone > 0) {
            out << ", " << undone << common::Tr(" undone");
        }
        out << "  " << Shown(journal.RunDirectory()) << '\n';
    }
    return 0;
}

int UndoJournal(const std::optional<std::string>& journal,
                const std::optional<JournalDirectory>& directory, std::ostream& out,
                std::ostream& err, bool dryRun, const AskUser& ask) {
    std::string path;
    if (journal && journal->find('/') != std::string::npos) {
        path = *journal;
    } else if (!directory) {
        err << "quillet: "
            << common::Tr("no state directory: neither XDG_STATE_HOME nor a home directory is "
                          "known\n");
        return 1;
    } else if (journal) {
        path = directory->Path() + '/' + *journal;
    } else if (const auto last = directory->Last()) {
        // A second undo goes on to an older run, which may lie in quite another tree.
        const std::string runDirectory = Resolved(last->RunDirectory());
        const std::string here = CurrentDirectory();
        if (!SameTree(Resolved(here), runDirectory)) {
            const auto yes =
                ask ? ask(common::Tr("The last rename run was in ") + Shown(runDirectory) +
                          common::Tr(", not in ") + Shown(here) + common::Tr(". Undo it?"))
                    : std::nullopt;
            if (!yes) {
                err << "quillet: " << common::Tr("the last rename run was in ")
                    << Shown(runDirectory)
                    << common::Tr(
                           ", another tree; name it with --undo JOURNAL (--journals lists them)\n");
                return 1;
            }
            if (!*yes) {
                return 1;
            }
        }
        path = last->Path();
    } else {
        err << "quillet: " << common::Tr("no rename run to undo in ") << Shown(directory->Path())
            << '\n';
        return 1;
    }

    int readError = 0;
    const auto undone = Journal::Read(path, &readError);
    const UndoResult result = UndoRun(path, !dryRun);
    if (!result.opened || !undone) {
        err << "quillet: " << Shown(path) << ": "
            << (result.error == 0 ? common::Tr("not an undo journal") : std::strerror(result.error))
            << '\n';
        return 1;
    }
    if (result.busy) {
        err << "quillet: " << Shown(path)
            << common::Tr(": the run is still renaming; undo it when it has "
                          "ended\n");
        return 1;
    }
    out << (dryRun ? common::Tr("Would undo") : common::Tr("Undoing")) << common::Tr(" the run of ")
        << JournalTime(undone->Time()) << common::Tr(" in ") << Shown(undone->RunDirectory())
        << " (" << CountOfFiles(undone->UndoableCount()) << ")\n";
    if (dryRun) {
        for (const auto& file : result.restoredFiles) {
            out << Shown(Joined(file.directory, file.newName)) << " -> "
                << Shown(Joined(file.directory, file.oldName)) << '\n';
        }
    }
    out.flush();
    for (const auto& file : result.leftAlone) {
        err << Shown(Joined(file.directory, file.newName)) << ": " << Shown(UndoReason(file))
            << '\n';
    }
    out << result.restored << (result.restored == 1 ? common::Tr(" file") : common::Tr(" files"))
        << (dryRun ? common::Tr(" would be restored, ") : common::Tr(" restored, "))
        << result.leftAlone.size() << common::Tr(" left alone\n");
    out.flush();
    return result.leftAlone.empty() ? 0 : 1;
}

} // namespace quillet
