#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Byte-level reading and writing at a distance from the end of a file. The routines show
// nothing: each failure goes back to the caller, who tells the user in its own words.
namespace common {

// `count` + 1 bytes, the last always NUL; bytes that lie before the start of the file or were
// not read stay NUL. A file shorter than `distance` reads as NULs only. Nothing when the file
// cannot be opened for reading.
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
