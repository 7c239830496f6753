#pragma once

#include <string>
#include <string_view>

// The database a run writes: replaced, or appended to. Writes are buffered; every failure is
// remembered, so a run never reports a database as written when part of it is missing.
class DatabaseFile {
public:
    DatabaseFile() = default;
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;
    ~DatabaseFile();

    // Creates the file when it is missing; without `append` an existing file is emptied first.
    [[nodiscard]] bool Open(const std::string& path, bool append);
    void Write(std::string_view text);
    // Writes what is buffered and closes; false when any write since Open failed.
    [[nodiscard]] bool Close();

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }

private:
    void Flush();

    int m_fd = -1;
    bool m_failed = false;
    std::string m_buffer;
};
