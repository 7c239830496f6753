#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The ".pl3" file: a 5-byte header, a blank, the record length L in decimal and blanks up to
// 5 bytes; then one record of L bytes per entry, the entry's bytes padded with blanks. L is the
// longest entry in bytes, but at least 12. No line breaks, no terminator.
namespace PlaylistFile {

inline constexpr int kHeaderBytes = 5;
inline constexpr int kShortestRecord = 12;
// The header has room for four digits.
inline constexpr int kLongestRecord = 9999;

// The file's bytes; nothing when an entry is longer than the header can describe.
[[nodiscard]] std::optional<QByteArray> Format(const QStringList& entries);

// The entries of a file: blanks trimmed from each record's end, records that begin with NUL
// left out, a partial last record taken as it is. Nothing when the header gives no record
// length of at least 1: the file is damaged or no playlist.
[[nodiscard]] std::optional<QStringList> Parse(const QByteArray& bytes);

} // namespace PlaylistFile
