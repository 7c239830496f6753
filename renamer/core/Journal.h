#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

struct JournalEntry {
    std::string directory; // absolute
    std::string oldName;
    std::string newName;
    bool refused = false; // the rename was refused, so nothing changed
    bool undone = false;  // renamed back by an undo
};

// An undo journal as read from its file (the format is in JournalFormat.h).
class Journal {
public:
    // Nothing when the file cannot be read (`error` gets the errno) or holds no journal
    // (`error` gets 0).
    [[nodiscard]] static std::optional<Journal> Read(const std::string& path, int* error = nullptr);

    [[nodiscard]] const std::string& Path() const { return m_path; }
    // Seconds since 1970 when the run began.
    [[nodiscard]] std::int64_t Time() const { return m_time; }
    // The folder the run was started on.
    [[nodiscard]] const std::string& RunDirectory() const { return m_runDirectory; }
    // In the order the renames were made.
    [[nodiscard]] const std::vector<JournalEntry>& Entries() const { return m_entries; }
    // Renames that were made (or, for the last one of a killed run, about to be).
    [[nodiscard]] std::size_t RenamedCount() const;
    // Renames made and not undone yet.
    [[nodiscard]] std::size_t UndoableCount() const;
    // Lines that could not be read, such as one cut off by a full disk; they are skipped.
    [[nodiscard]] std::size_t DamagedLines() const { return m_damagedLines; }

private:
    std::string m_path;
    std::int64_t m_time = 0;
    std::string m_runDirectory;
    std::vector<JournalEntry> m_entries;
    std::size_t m_damagedLines = 0;
};

} // namespace quillet
