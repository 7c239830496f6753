#include "renamer/core/UndoCommand.h"

#include "common/PrintableText.h"

#include "renamer/core/RunReport.h"

#include <cstring>
#include <ctime>
#include <ostream>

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

} // namespace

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
        return "the renamed file is gone";
    case UndoOutcome::OldNameTaken:
        return "another file bears the old name " + file.oldName;
    case UndoOutcome::Failed:
        break;
    }
    return "cannot rename back to " + file.oldName + ": " + std::strerror(file.error);
}

std::string UndoReasonKind(const UndoneFile& file) {
    if (file.outcome == UndoOutcome::OldNameTaken) {
        return "another file bears the old name";
    }
    if (file.outcome == UndoOutcome::Failed) {
        return std::string("cannot rename back: ") + std::strerror(file.error);
    }
    return UndoReason(file);
}

std::string UndoQuestion(const Journal& journal) {
    const std::size_t count = journal.UndoableCount();
    return CountOfFiles(count) + (count == 1 ? " was" : " were") + " renamed in " +
           Shown(journal.RunDirectory()) + " on " + JournalTime(journal.Time()) + ".\nRename " +
           (count == 1 ? "it" : "them") + " back to " + (count == 1 ? "its" : "their") +
           " old name" + (count == 1 ? "" : "s") + " ?";
}

std::string UndoSummary(const UndoResult& result) {
    std::string text = CountOfFiles(result.restored) + " restored.";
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
        err << "quillet: no state directory: neither XDG_STATE_HOME nor a home directory is "
               "known\n";
        return 1;
    }
    const auto journals = directory->List();
    if (journals.empty()) {
        out << "No rename runs in " << Shown(directory->Path()) << '\n';
        return 0;
    }
    for (const auto& journal : journals) {
        const std::size_t renamed = journal.RenamedCount();
        const std::size_t undone = renamed - journal.UndoableCount();
        out << FileName(journal.Path()) << "  " << JournalTime(journal.Time()) << "  " << renamed
            << (renamed == 1 ? " file" : " files");
        if (undone == renamed) {
            out << ", undone";
        } else if (undone > 0) {
            out << ", " << undone << " undone";
        }
        out << "  " << Shown(journal.RunDirectory()) << '\n';
    }
    return 0;
}

int UndoJournal(const std::optional<std::string>& journal,
                const std::optional<JournalDirectory>& directory, std::ostream& out,
                std::ostream& err) {
    std::string path;
    if (journal && journal->find('/') != std::string::npos) {
        path = *journal;
    } else if (!directory) {
        err << "quillet: no state directory: neither XDG_STATE_HOME nor a home directory is "
               "known\n";
        return 1;
    } else if (journal) {
        path = directory->Path() + '/' + *journal;
    } else if (const auto last = directory->Last()) {
        path = last->Path();
    } else {
        err << "quillet: no rename run to undo in " << Shown(directory->Path()) << '\n';
        return 1;
    }

    const UndoResult result = UndoRun(path);
    if (!result.opened) {
        err << "quillet: " << Shown(path) << ": "
            << (result.error == 0 ? "not an undo journal" : std::strerror(result.error)) << '\n';
        return 1;
    }
    if (result.busy) {
        err << "quillet: " << Shown(path)
            << ": the run is still renaming; undo it when it has "
               "ended\n";
        return 1;
    }
    for (const auto& file : result.leftAlone) {
        err << Shown(Joined(file.directory, file.newName)) << ": " << Shown(UndoReason(file))
            << '\n';
    }
    out << result.restored << (result.restored == 1 ? " file" : " files") << " restored, "
        << result.leftAlone.size() << " left alone\n";
    out.flush();
    return result.leftAlone.empty() ? 0 : 1;
}

} // namespace quillet
