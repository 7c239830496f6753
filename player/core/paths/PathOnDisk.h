#pragma once

#include <QString>

// The file system's view of a playlist path, asked with the path's own bytes. A path holding a
// NUL names nothing.
namespace PathOnDisk {

enum class Type { Missing, File, Directory, Other };

// Links followed, as opening the path would.
[[nodiscard]] Type TypeOf(const QString& path);

// The working directory, in its own bytes.
[[nodiscard]] QString CurrentDirectory();

// A descriptor open for reading (close-on-exec, and non-blocking so that a FIFO in the file's
// place cannot hang the caller), or -1 with errno set.
[[nodiscard]] int OpenForReading(const QString& path);

} // namespace PathOnDisk
