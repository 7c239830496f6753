#pragma once

#include <cstddef>

// Layout of the 128-byte ID3v1 record at the very end of an MP3 file. Offsets count from the
// record's first byte.
namespace common::TagLayout {

inline constexpr std::size_t kRecordSize = 128;
// The record and the two bytes before it: where the marker is searched for.
inline constexpr std::size_t kTailSize = 130;

inline constexpr std::size_t kMarkerOffset = 0;
inline constexpr std::size_t kMarkerLength = 3;
inline constexpr std::size_t kTitleOffset = 3;
inline constexpr std::size_t kTitleLength = 30;
inline constexpr std::size_t kArtistOffset = 33;
inline constexpr std::size_t kArtistLength = 30;
inline constexpr std::size_t kAlbumOffset = 63;
inline constexpr std::size_t kAlbumLength = 30;
inline constexpr std::size_t kYearOffset = 93;
inline constexpr std::size_t kYearLength = 4;
inline constexpr std::size_t kCommentOffset = 97;
inline constexpr std::size_t kCommentLength = 30;
inline constexpr std::size_t kGenreOffset = 127;
// ID3v1.1: a NUL at byte 125 shortens the comment to 28 bytes and makes byte 126 the track.
inline constexpr std::size_t kTrackMarkerOffset = 125;
inline constexpr std::size_t kTrackOffset = 126;
inline constexpr std::size_t kCommentWithTrackLength = 28;
// The genre byte of a tag without a genre: every reader shows it as none.
inline constexpr unsigned char kNoGenre = 0xFF;

// A tagged file's marker stands this far into the tail.
inline constexpr std::size_t kMarkerInTail = kTailSize - kRecordSize;

} // namespace common::TagLayout
