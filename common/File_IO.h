#pragma once

#include "common/DirectoryReader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Byte-level reading and writing at a distance from the end of a file. The routines show
// nothing: each failure goes back to the caller, who tells the user in its own words.
namespace common {

enum class TailStatus {
    Read,       // the buffer holds the file's last bytes
    Short,      // the file is shorter than the buffer, which is left all NUL
    NotRegular, // a FIFO, device, socket or directory: never read, as that could block
    CannotOpen, // `error` says why
    ReadFailed, // `error` says why; the buffer is all NUL
};

struct TailResult {
    TailStatus status = TailStatus::CannotOpen;
    int error = 0;
};

// The one way the suite reads the end of a file for its tag: `name` opened relative to `dirFd`
// (AT_FDCWD for a path), without blocking, and read only when it is a regular file. Fills
// `out` with the file's last out.size() bytes. `listed` is the type the directory listing gave
// the name: one listed as a regular file (a link is listed as a link) is opened without
// following links and read from its end without asking for its size, one call less per file;
// whatever has taken its place since (a link, a FIFO, a directory) is read the careful way.
[[nodiscard]] TailResult ReadTail(int dirFd, const char* name, std::span<char> out,
                                  std::optional<EntryType> listed = std::nullopt);

// Tests put a FIFO in a file's place between the listing and the read through this; it runs
// just before each open of ReadTail. Empty by default.
void SetBeforeTailOpenForTesting(std::function<void(int dirFd, const char* name)> hook);
// Runs that hook, for the other readers of file ends (TailReads).
void RunBeforeTailOpenHook(int dirFd, const char* name);

// `count` + 1 bytes, the last always NUL; bytes that lie before the start of the file or were
// not read stay NUL. A file shorter than `distance` reads as NULs only. Nothing when the file
// cannot be opened for reading or is no regular file.
[[nodiscard]] std::optional<std::string> ReadFileTail(const std::string& path,
                                                      std::uint32_t distance, std::uint32_t count);

enum class WriteTailResult {
    Written,
    OpenFailed,  // no attempt could open the file for writing; the file is unchanged
    WriteFailed, // opened, but the block could not be written; the file has its old length
};

// How long WriteFileTail keeps trying to open a file that someone else still holds.
// `yield` runs `yieldsPerAttempt` times after every attempt but the last; the programs pass one
// that lets window events run, so the windows stay alive while the file is busy.
struct WriteRetry {
    int attempts = 500;
    int yieldsPerAttempt = 2000;
    std::function<void()> yield;
};

// Writes `block` so that it ends `distance` - block.size() bytes before the end of the file.
// With `lengthenFirst` the file first grows by `distance` bytes.
[[nodiscard]] WriteTailResult WriteFileTail(const std::string& path, std::uint32_t distance,
                                            std::string_view block, bool lengthenFirst,
                                            const WriteRetry& retry = {});

} // namespace common
