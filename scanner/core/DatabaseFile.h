#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// The database a run writes: replaced, or appended to. Writes are buffered; every failure is
// remembered with its errno, so a run never reports a database as written when part of it is
// missing, and a failed run never costs the old database:
// - replacing writes a new file beside the old one and puts it in the old one's place only once
//   it is complete; on failure the old file stays as it was;
// - appending cuts the file back to its old length on failure, so no half line is left.
// A target that is no regular file (a device such as /dev/stdout) is written directly, and so is
// an existing database in a directory where no new file can be made.
class DatabaseFile {
public:
    using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

    DatabaseFile() = default;
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;
    ~DatabaseFile();

    // Creates the file when it is missing.
    [[nodiscard]] bool Open(const std::string& path, bool append);
    // Writes to a copy of the open descriptor `fd` (standard output), as to a device.
    [[nodiscard]] bool OpenDescriptor(int fd);
    void Write(std::string_view text);
    // Writes what is buffered and closes; false when any write since Open failed.
    [[nodiscard]] bool Close();

    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    [[nodiscard]] bool Failed() const { return m_error != 0; }
    // errno of the first call that failed.
    [[nodiscard]] int Error() const { return m_error; }
    // The file the lines go to while the run lasts, so that a scan can leave it out.
    [[nodiscard]] dev_t Device() const { return m_device; }
    [[nodiscard]] ino_t Inode() const { return m_inode; }

    // Tests put a full disk here; ::write by default.
    static void SetWriteForTesting(WriteCall write);

private:
    void Flush();
    void Fail(int error);
    void Abandon();

    int m_fd = -1;
    int m_error = 0;
    bool m_append = false;
    off_t m_oldSize = 0;
    std::string m_target;    // where the database ends up
    std::string m_temporary; // the new file while it is written; empty when writing directly
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::string m_buffer;
};
