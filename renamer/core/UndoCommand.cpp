/*
 * Lists the journals of past rename runs, undoes one of them and puts the result into words.
 * UndoJournal settles on a journal path, reads the journal for its heading, lets UndoRun do the
 * work and prints what came of it; ListJournals prints a line for a journal and the renames that
 * an undo left alone. Results go to `out` and problems to `err`, and both return 1 as soon as
 * something could not be read or done. UndoQuestion and UndoSummary return their text instead of
 * printing it.
 */
#include "renamer/core/UndoCommand.h"

#include "common/CommandLineText.h"
#include "common/PrintableText.h"

#include "renamer/core/RunReport.h"

#include <algorithm>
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

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The path with every link resolved; as it stands where it cannot be.
std::string Resolved(const std::string& path) {
    // realpath may write up to PATH_MAX bytes, so a smaller buffer could overflow.
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Whether one of the two directories holds the other, or they are one.
bool SameTree(const std::string& a, const std::string& b) {
    // The slash after the common start keeps "/music2" from passing as a part of "/music". The
    // root needs its own test because it ends in the slash that is looked for. The index is in
    // range: `inner` starts with `outer` and is not equal to it, so it is longer.
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner == outer || outer == "/" ||
               (inner.starts_with(outer) && inner[outer.size()] == '/');
    };
    // Both directions count: standing in "/music/a" after a run in "/music" is the same tree, and
    // so is the reverse.
    return within(a, b) || within(b, a);
}

// Tells every line of the journal that could not be read; false when there was one.
bool ReportDamage(const std::string& path, const std::vector<DamagedLine>& lines,
                  std::ostream& err) {
    for (const auto& line : lines) {
        err << "quillet: " << common::Tr("line ") << line.number << common::Tr(" of ")
            << Shown(path) << common::Tr(" cannot be read: ") << line.reason << '\n';
    }
    return lines.empty();
}

std::string CurrentDirectory() {
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string();
}

} // namespace

// The answer has three states: nothing when standard input is no terminal and so nobody can be
// asked, true for "y", "Y" or "yes", and false for other input or its end. The function returned
// holds `err` by reference, so the stream must outlive it.
AskUser AskOnTerminal(std::ostream& err) {
    return [&err](const std::string& question) -> std::optional<bool> {
        if (::isatty(STDIN_FILENO) == 0) {
            return std::nullopt;
        }
        // The flush brings the question out before getline waits, even on a stream that buffers.
        err << question << " [y/N] " << std::flush;
        std::string answer;
        if (!std::getline(std::cin, answer)) {
            return false;
        }
        return answer == "y" || answer == "Y" || answer == "yes";
    };
}

// The time is given in the local time zone. The text takes 19 characters with a year of four
// digits and 25 with one of ten, so the buffer has room.
std::string JournalTime(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

// The old name goes in as it stands, control characters included; UndoJournal puts the text for a
// file left alone through Shown before printing it.
std::string UndoReason(const UndoneFile& file) {
    switch (file.outcome) {
    case UndoOutcome::Restored:
        return {};
    case UndoOutcome::NotRenamed:
        return common::Tr("not renamed by that run");
    case UndoOutcome::Refused:
        return file.refusal;
    case UndoOutcome::NewNameGone:
        return common::Tr("the renamed file is gone");
    case UndoOutcome::OldNameTaken:
        return common::Tr("another file bears the old name ") + file.oldName;
    case UndoOutcome::Failed:
        break;
    }
    return common::Tr("cannot rename back to ") + file.oldName + ": " + std::strerror(file.error);
}

// Leaves the old name out, so that files with one cause share a key in CountReason. The system's
// error stays in: two files refused for lack of permission make one kind, a third that met a full
// disk makes another.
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
    // Counts the renames that can still be undone, not those the run made, so the number may be
    // smaller after an undo that was only partly done.
    const std::size_t count = journal.UndoableCount();
    return CountOfFiles(count) +
           (count == 1 ? common::Tr(" was renamed in ") : common::Tr(" were renamed in ")) +
           Shown(journal.RunDirectory()) + common::Tr(" on ") + JournalTime(journal.Time()) +
           (count == 1 ? common::Tr(".\nRename it back to its old name ?")
                       : common::Tr(".\nRename them back to their old names ?"));
}

std::string UndoSummary(const UndoResult& result) {
    // Without an opened journal there are no counts to tell, so the problem is the whole text.
    if (!result.opened) {
        return common::Tr("The journal cannot be used: ") +
               JournalProblem(result.error, result.refusal) + '.';
    }
    // The parts are set apart by blank lines and the text ends without a line feed. With 5 files
    // restored and 2 whose old names are taken it reads "5 files restored.", then "2 files were
    // left alone:", then "2 files: another file bears the old name".
    std::string text = CountOfFiles(result.restored) + common::Tr(" restored.");
    if (!result.leftAlone.empty()) {
        ReasonCounts kinds;
        for (const auto& file : result.leftAlone) {
            CountReason(kinds, UndoReasonKind(file));
        }
        text += "\n\n" + LeftAloneText(result.leftAlone.size(), {}, kinds);
    }
    if (const std::size_t damaged = result.damagedLines.size(); damaged > 0) {
        text += "\n\n" + std::to_string(damaged) +
                (damaged == 1 ? common::Tr(" line of the journal cannot be read.")
                              : common::Tr(" lines of the journal cannot be read."));
    }
    if (result.journalError != 0) {
        text += common::Tr("\n\nThe journal could not be updated: ") +
                std::string(std::strerror(result.journalError)) + '.';
    }
    return text;
}

// Decides the exit status of UndoJournal. Files that the run had not renamed do not count against
// it, nor does a result with nothing restored.
bool UndoWentWell(const UndoResult& result) {
    return result.opened && !result.busy && result.leftAlone.empty() &&
           result.damagedLines.empty() && result.journalError == 0;
}

// A refusal in words goes before the error number, as it says more. Without either, the journal
// has no system error to name and is called no journal.
std::string JournalProblem(int error, const std::string& refusal) {
    if (!refusal.empty()) {
        return refusal;
    }
    return error == 0 ? common::Tr("not an undo journal") : std::strerror(error);
}

int ListJournals(const std::optional<JournalDirectory>& directory, std::ostream& out,
                 std::ostream& err) {
    if (!directory) {
        err << "quillet: "
            << common::Tr("no state directory: neither XDG_STATE_HOME nor a home directory is "
                          "known\n");
        return 1;
    }
    if (const std::string distrust = directory->Distrust(); !distrust.empty()) {
        err << "quillet: " << Shown(directory->Path()) << ": " << distrust << '\n';
        return 1;
    }
    // A problem sets the status to 1 but does not end the listing, so the journals that could be
    // read are still shown.
    std::vector<std::string> problems;
    const auto journals = directory->List(&problems);
    int status = 0;
    for (const auto& problem : problems) {
        err << "quillet: " << Shown(problem) << '\n';
        status = 1;
    }
    if (journals.empty()) {
        out << common::Tr("No rename runs in ") << Shown(directory->Path()) << '\n';
        return status;
    }
    for (const auto& journal : journals) {
        const std::size_t renamed = journal.RenamedCount();
        const std::size_t left = journal.LeftAloneCount();
        // What is neither undoable nor damaged has been undone: 10 renamed, 6 undoable and 1
        // damaged leave 3. The numbers are unsigned, so this needs RenamedCount to include the
        // damaged entries and UndoableCount to leave them out; otherwise the difference could wrap
        // around.
        const std::size_t undone = renamed - journal.UndoableCount() -
                                   static_cast<std::size_t>(std::count_if(
                                       journal.Entries().begin(), journal.Entries().end(),
                                       [](const auto& e) { return e.damaged; }));
        out << FileName(journal.Path()) << "  " << JournalTime(journal.Time()) << "  " << renamed
            << (renamed == 1 ? common::Tr(" file") : common::Tr(" files"));
        if (undone == renamed) {
            out << common::Tr(", undone");
        } else if (undone > 0) {
            out << ", " << undone << common::Tr(" undone");
        }
        if (left > 0) {
            out << ", " << left << common::Tr(" left alone");
        }
        out << "  " << Shown(journal.RunDirectory()) << '\n';
        // The renames an undo could not make stay in view, with the reason it gave.
        for (const auto& entry : journal.Entries()) {
            if (!entry.refused && !entry.undone && !entry.leftAlone.empty()) {
                out << "    " << Shown(Joined(entry.directory, entry.newName)) << ": "
                    << Shown(entry.leftAlone) << '\n';
            }
        }
        // The call stands in the condition, so damage is told even when the status is 1 already;
        // an intact journal leaves the status as it was.
        status = ReportDamage(journal.Path(), journal.DamagedLines(), err) ? status : 1;
    }
    return status;
}

int UndoJournal(const std::optional<std::string>& journal,
                const std::optional<JournalDirectory>& directory, std::ostream& out,
                std::ostream& err, bool dryRun, const AskUser& ask) {
    std::string path;
    // A slash makes the argument a path, used as it stands and without need of a state directory.
    // "run" is looked up in the state directory, "./run" in the working directory.
    if (journal && journal->find('/') != std::string::npos) {
        path = *journal;
    } else if (!directory) {
        err << "quillet: "
            << common::Tr("no state directory: neither XDG_STATE_HOME nor a home directory is "
                          "known\n");
        return 1;
    } else if (const std::string distrust = directory->Distrust(); !distrust.empty()) {
        err << "quillet: " << Shown(directory->Path()) << ": " << distrust << '\n';
        return 1;
    } else if (journal) {
        path = directory->Path() + '/' + *journal;
    } else if (const auto last = directory->Last()) {
        // A second undo goes on to an older run, which may lie in quite another tree.
        const std::string runDirectory = Resolved(last->RunDirectory());
        const std::string here = CurrentDirectory();
        // Both sides have their links resolved, so a working directory reached through a link
        // still matches the tree of the run.
        if (!SameTree(Resolved(here), runDirectory)) {
            const auto yes =
                ask ? ask(common::Tr("The last rename run was in ") + Shown(runDirectory) +
                          common::Tr(", not in ") + Shown(here) + common::Tr(". Undo it?"))
                    : std::nullopt;
            // Having no `ask` and having nobody to answer come to the same: nothing is undone, and
            // the message says how to name the journal outright.
            if (!yes) {
                err << "quillet: " << common::Tr("the last rename run was in ")
                    << Shown(runDirectory)
                    << common::Tr(
                           ", another tree; name it with --undo JOURNAL (--journals lists them)\n");
                return 1;
            }
            // The user has just said no and needs no message, but the status still tells a script
            // that nothing was undone.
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
    std::string refusal;
    // Read before UndoRun, which may update the journal: the heading below is to count the files
    // that could be undone before the work, not those left after it.
    const auto undone = Journal::Read(path, &readError, &refusal);
    const UndoResult result = UndoRun(path, !dryRun);
    // Tested ahead of `opened`, so that a run still at work gets its own message and not a general
    // one about the journal.
    if (result.busy) {
        err << "quillet: " << Shown(path)
            << common::Tr(": the run is still renaming; undo it when it has "
                          "ended\n");
        return 1;
    }
    if (!result.opened || !undone) {
        // The journal was read twice, and either reading may have failed. The reason comes from
        // UndoRun when that could not open it, otherwise from Journal::Read.
        err << "quillet: " << Shown(path) << ": "
            << (result.opened ? JournalProblem(readError, refusal)
                              : JournalProblem(result.error, result.refusal))
            << '\n';
        return 1;
    }
    // UndoRun has returned by now, so outside a dry run this heading appears after the files have
    // been moved.
    out << (dryRun ? common::Tr("Would undo") : common::Tr("Undoing")) << common::Tr(" the run of ")
        << JournalTime(undone->Time()) << common::Tr(" in ") << Shown(undone->RunDirectory())
        << " (" << CountOfFiles(undone->UndoableCount()) << ")\n";
    // Only a dry run names the files that would go back; a real undo gives their number in the
    // last line.
    if (dryRun) {
        for (const auto& file : result.restoredFiles) {
            out << Shown(Joined(file.directory, file.newName)) << " -> "
                << Shown(Joined(file.directory, file.oldName)) << '\n';
        }
    }
    // In place already, which is no failure.
    for (const auto& file : result.notRenamed) {
        out << Shown(Joined(file.directory, file.oldName)) << ": " << UndoReason(file) << '\n';
    }
    // Brings out the lines so far before the error stream is written, so that they keep their
    // order where both show on one terminal.
    out.flush();
    (void)ReportDamage(path, result.damagedLines, err);
    for (const auto& file : result.leftAlone) {
        err << Shown(Joined(file.directory, file.newName)) << ": " << Shown(UndoReason(file))
            << '\n';
    }
    // The files restored stay restored and are counted below, but UndoWentWell turns the status to
    // 1.
    if (result.journalError != 0) {
        err << "quillet: " << Shown(path) << common::Tr(": the journal could not be updated: ")
            << std::strerror(result.journalError) << '\n';
    }
    out << result.restored << (result.restored == 1 ? common::Tr(" file") : common::Tr(" files"))
        << (dryRun ? common::Tr(" would be restored, ") : common::Tr(" restored, "))
        << result.leftAlone.size() << common::Tr(" left alone\n");
    out.flush();
    return UndoWentWell(result) ? 0 : 1;
}

} // namespace quillet
