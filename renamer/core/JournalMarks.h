#pragma once

#include "renamer/core/UndoRun.h"

#include <string>

namespace quillet {

// The marks an undo appends to its journal; holding the journal's lock keeps a run or a second
// undo out while it works. Marks that cannot be appended (a read-only journal) are written at
// the end into a copy that replaces the journal; where that fails too, Finish says why.
class JournalMarks {
public:
    // Without `write` it only checks that no run or undo holds the journal. A lock held
    // elsewhere is tried again as long as `retry` agrees.
    JournalMarks(std::string path, bool write, const LockRetry& retry);
    JournalMarks(const JournalMarks&) = delete;
    JournalMarks& operator=(const JournalMarks&) = delete;
    ~JournalMarks();

    // Another run or undo holds the journal: nothing may be done.
    [[nodiscard]] bool Busy() const { return m_busy; }

    // One line of JournalFormat.
    void Mark(const std::string& line);

    // The errno of marks that could not be kept; 0 when all are in the journal.
    [[nodiscard]] int Finish();

private:
    [[nodiscard]] bool Replace() const;

    std::string m_path;
    int m_fd = -1;
    bool m_write;
    bool m_busy = false;
    int m_appendError = 0;
    std::string m_pending;
};

} // namespace quillet
