#pragma once

#include "renamer/core/JournalDirectory.h"
#include "renamer/core/UndoRun.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

// The command line's view of the undo journals: `quillet --journals` and
// `quillet --undo [JOURNAL]`.
namespace quillet {

// Lists every journal, oldest first: its file name, time, count and folder, then the renames an
// undo left alone with their reasons. Exit status 1 when a journal or one of its lines cannot
// be read, else 0.
[[nodiscard]] int ListJournals(const std::optional<JournalDirectory>& directory, std::ostream& out,
                               std::ostream& err);

// A yes-or-no question to the user: the answer, or nothing where there is no one to ask.
using AskUser = std::function<std::optional<bool>(const std::string& question)>;

// Asks on the terminal of stdin, writing the question to `err`; nothing without a terminal.
[[nodiscard]] AskUser AskOnTerminal(std::ostream& err);

// Undoes the journal named (a path, or a file name in the journal folder), else the last run
// with something left to undo; that one, when it lies in another tree than the current
// directory, only once `ask` agrees. Names the run first. A `dryRun` lists what would be
// restored and changes nothing. Exit status 0 when every file was (or would be) restored or
// was never renamed, 1 otherwise (a line of the journal unread, a mark unwritten too).
[[nodiscard]] int UndoJournal(const std::optional<std::string>& journal,
                              const std::optional<JournalDirectory>& directory, std::ostream& out,
                              std::ostream& err, bool dryRun = false, const AskUser& ask = {});

// Why a file kept its new name, as the command line and the window say it.
[[nodiscard]] std::string UndoReason(const UndoneFile& file);

// The same without the old name, so that files left alone for one cause fall together.
[[nodiscard]] std::string UndoReasonKind(const UndoneFile& file);

// The window's question before an undo: the count first, then where and when.
[[nodiscard]] std::string UndoQuestion(const Journal& journal);

// What an undo did: the files restored, and the others grouped by their reason; the lines of
// the journal it could not read, and marks it could not write.
[[nodiscard]] std::string UndoSummary(const UndoResult& result);

// Whether every rename was undone (or already in place) and the journal read and marked whole.
[[nodiscard]] bool UndoWentWell(const UndoResult& result);

// Why a journal cannot be used, from Journal::Read's `error` and `refusal`.
[[nodiscard]] std::string JournalProblem(int error, const std::string& refusal);

// "2026-12-24 01:03:22", in local time.
[[nodiscard]] std::string JournalTime(std::int64_t time);

} // namespace quillet
