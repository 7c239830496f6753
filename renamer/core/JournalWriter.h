#pragma once

#include "renamer/core/JournalDirectory.h"

#include "common/SpinningMutex.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quillet {

// Writes the undo journal of one run. The journal file is made at the first rename, so a run
// that renames nothing leaves none. Each line reaches the file before its rename is made, so
// the journal is right however the run ends. Directories renamed on several threads share one
// writer: each call is whole on its own.
class JournalWriter {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `runDirectory` is the folder the run was started on; `clock` gives the journal's time.
    JournalWriter(JournalDirectory directory, std::string runDirectory, Clock clock = {});
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    ~JournalWriter();

    // Writes the line of a rename about to be made in `directory`. False, with the errno in
    // Error(), when it could not be written: the rename must then not be made. `entry`, where
    // given, gets the line's entry number.
    [[nodiscard]] bool Record(std::string_view directory, std::string_view oldName,
                              std::string_view newName, std::size_t* entry = nullptr);
    // The file system refused the rename of that entry (whatever other threads recorded since).
    void Refused(std::size_t entry);

    // Empty until the first rename.
    [[nodiscard]] const std::string& Path() const { return m_path; }
    // Renames recorded, refused ones included.
    [[nodiscard]] std::size_t Count() const { return m_count; }
    [[nodiscard]] int Error() const {
        const std::lock_guard lock(m_mutex);
        return m_error;
    }

private:
    [[nodiscard]] bool Open();
    [[nodiscard]] bool Append(const std::string& line);
    // Room for at least `needed` more bytes; false, with Error() set, when there is none.
    [[nodiscard]] bool Grow(std::size_t needed);
    [[nodiscard]] std::string Absolute(std::string_view directory) const;

    JournalDirectory m_directory;
    std::string m_runDirectory;
    Clock m_clock;
    std::string m_workingDirectory;
    std::string m_path;
    int m_fd = -1;
    off_t m_size = 0;      // what the journal holds: a failed line is cut back to it
    char* m_map = nullptr; // the file mapped, `m_capacity` bytes of it
    off_t m_capacity = 0;
    bool m_byWrite = false; // the file system reserves no room ahead: write() each line
    std::size_t m_count = 0;
    int m_error = 0;
    // Held for a store of one line: threads renaming side by side take it in quick turns.
    mutable common::SpinningMutex m_mutex;
};

} // namespace quillet
