#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct JournalEntry {
    std::string directory; // absolute
    std::string oldName;
    std::string newName;
    bool refused = false; // the rename was refused, so nothing changed
    bool undone = false;  // renamed back by an undo
    bool damaged = false; // its line could not be read: there is nothing to undo it by
    // Why the last undo that tried it left it alone; empty when none did.
    std::string leftAlone;
};

// A line of the journal that could not be read, counted from 1 (the header is line 1).
struct DamagedLine {
    std::size_t number = 0;
    std::string reason;
};

// An undo journal as read from its file (the format is in JournalFormat.h).
class Journal {
public:
    // Nothing when the file cannot be read (`error` gets the errno), is not one the user may
    // trust (`refusal` says why) or holds no journal (`error` 0, `refusal` empty). A journal
    // is trusted when the user owns it and its folder, neither is a link and no one else may
    // write to the folder: anyone who could plant a journal there could steer an undo.
    [[nodiscard]] static std::optional<Journal> Read(const std::string& path, int* error = nullptr,
                                                     std::string* refusal = nullptr);
    // The same from the text alone, without its file.
    [[nodiscard]] static std::optional<Journal> Parse(std::string_view text, std::string path = {});

    [[nodiscard]] const std::string& Path() const { return m_path; }
    // Seconds since 1970 when the run began.
    [[nodiscard]] std::int64_t Time() const { return m_time; }
    // The folder the run was started on.
    [[nodiscard]] const std::string& RunDirectory() const { return m_runDirectory; }
    // In the order the renames were made.
    [[nodiscard]] const std::vector<JournalEntry>& Entries() const { return m_entries; }
    // Renames that were made (or, for the lines a killed run wrote ahead, about to be).
    [[nodiscard]] std::size_t RenamedCount() const;
    // Renames made and not undone yet: what an undo of this journal tries.
    [[nodiscard]] std::size_t UndoableCount() const;
    // Of those, the ones no undo has tried yet. A run is finished when none is left: the
    // next undo goes on to the run before.
    [[nodiscard]] std::size_t UntriedCount() const;
    // Renames an undo tried and left alone.
    [[nodiscard]] std::size_t LeftAloneCount() const;
    // Lines that could not be read, such as one cut off by a full disk.
    [[nodiscard]] const std::vector<DamagedLine>& DamagedLines() const { return m_damaged; }
    // The lines read as marks (refused, undone, left alone).
    [[nodiscard]] std::size_t MarkLines() const { return m_markLines; }

private:
    void ReadLine(std::string_view line, std::size_t number);

    std::string m_path;
    std::int64_t m_time = 0;
    std::string m_runDirectory;
    std::vector<JournalEntry> m_entries;
    std::vector<DamagedLine> m_damaged;
    std::size_t m_markLines = 0;
};

// Why an undo may not trust the journal `path` open as `fd`; empty when it may.
[[nodiscard]] std::string JournalDistrust(int fd, const std::string& path);

} // namespace quillet
