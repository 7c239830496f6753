#include "renamer/core/UndoCommand.h"

#include <cstring>
#include <ctime>
#include <ostream>

namespace quillet {
namespace {

// A name printed on a terminal: a control character in it could split the line or steer the
// terminal.
std::string Shown(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return text;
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
