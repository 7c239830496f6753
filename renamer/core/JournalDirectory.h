#pragma once

#include "renamer/core/Journal.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// The folder that keeps the undo journals, one file per run, named after the time the run
// began so that their names sort from the oldest to the newest.
class JournalDirectory {
public:
    explicit JournalDirectory(std::string path);

    // "$XDG_STATE_HOME/quillet", else "~/.local/state/quillet"; nothing when neither the
    // variable nor a home directory is known.
    [[nodiscard]] static std::optional<JournalDirectory> Default();

    [[nodiscard]] const std::string& Path() const { return m_path; }

    // Creates the folder (and its parents) for the user alone; false with errno set on failure.
    [[nodiscard]] bool Create() const;

    // The name of a new journal for a run begun at `time`, such as
    // "20261224-010322.123456.journal" (UTC).
    [[nodiscard]] std::string JournalPath(std::chrono::system_clock::time_point time) const;

    // Why no journal of the folder may be trusted (see Journal::Read); empty when they may,
    // and when the folder does not exist yet.
    [[nodiscard]] std::string Distrust() const;

    // Every journal that can be read, oldest first. Each one that cannot adds "NAME: reason"
    // to `problems`.
    [[nodiscard]] std::vector<Journal> List(std::vector<std::string>* problems = nullptr) const;

    // The newest journal with a rename no undo has tried yet.
    [[nodiscard]] std::optional<Journal> Last() const;

private:
    // The journals' file names, oldest first.
    [[nodiscard]] std::vector<std::string> Names() const;

    std::string m_path;
};

} // namespace quillet
