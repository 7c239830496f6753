// The undo journal's reader on any bytes: it never fails on them, and what it read writes back
// into a journal that reads the same, with LF or CR LF line ends.
#include "FuzzCheck.h"

#include "renamer/core/Journal.h"
#include "renamer/core/JournalFormat.h"

#include <cstdint>
#include <string>

namespace {

using quillet::Journal;
using quillet::JournalEntry;
namespace format = quillet::JournalFormat;

// The journal as a writer and an undo would have written what was read.
std::string Written(const Journal& journal) {
    std::string text = format::HeaderLine(journal.Time(), journal.RunDirectory());
    const auto& entries = journal.Entries();
    for (const JournalEntry& entry : entries) {
        text += format::RenameLine(entry.directory, entry.oldName, entry.newName);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].refused) {
            text += format::RefusedLine(i);
        }
        if (!entries[i].leftAlone.empty()) {
            text += format::LeftAloneLine(i, entries[i].leftAlone);
        }
        if (entries[i].undone) {
            text += format::UndoneLine(i);
        }
    }
    return text;
}

void CheckSame(const Journal& read, const Journal& again) {
    FUZZ_CHECK(again.DamagedLines().empty());
    FUZZ_CHECK(again.Time() == read.Time() && again.RunDirectory() == read.RunDirectory());
    FUZZ_CHECK(again.Entries().size() == read.Entries().size());
    for (std::size_t i = 0; i < read.Entries().size(); ++i) {
        const JournalEntry& a = read.Entries()[i];
        const JournalEntry& b = again.Entries()[i];
        // A damaged line's entry comes back as an empty rename.
        FUZZ_CHECK(a.directory == b.directory && a.oldName == b.oldName && a.newName == b.newName);
        FUZZ_CHECK(a.refused == b.refused && a.undone == b.undone && a.leftAlone == b.leftAlone);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto journal =
        Journal::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!journal) {
        return 0;
    }
    FUZZ_CHECK(journal->UntriedCount() <= journal->UndoableCount());
    FUZZ_CHECK(journal->UndoableCount() <= journal->RenamedCount());
    FUZZ_CHECK(journal->RenamedCount() <= journal->Entries().size());
    std::size_t previous = 1; // the header's
    for (const auto& line : journal->DamagedLines()) {
        FUZZ_CHECK(line.number > previous && !line.reason.empty());
        previous = line.number;
    }

    const std::string text = Written(*journal);
    const auto again = Journal::Parse(text);
    FUZZ_CHECK(again.has_value());
    CheckSame(*journal, *again);
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const auto fromCrlf = Journal::Parse(crlf);
    FUZZ_CHECK(fromCrlf.has_value());
    CheckSame(*journal, *fromCrlf);
    return 0;
}
