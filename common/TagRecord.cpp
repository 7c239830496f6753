/*
 * Finds, decodes, builds and saves ID3v1 tags as raw bytes. Reading takes a fixed tail of the file
 * into a zeroed buffer, searches all of it for the marker and cuts the fields at offsets counted
 * from there. Saving is stricter: it accepts a marker only where a whole record would begin,
 * carries that record's genre and track over, and tells WriteFileTail through a flag whether to
 * append.
 */
#include "common/TagRecord.h"

#include "common/TagLayout.h"

#include <algorithm>
#include <array>
#include <fcntl.h>

namespace common {
namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// substr throws when the offset lies past the end, so a field that starts beyond a cut record
// comes back empty here; one that merely runs over the end is shortened by substr itself.
std::string_view Slice(std::string_view text, std::size_t offset, std::size_t length) {
    if (offset >= text.size()) {
        return {};
    }
    return text.substr(offset, length);
}

// Leaves the rest of the field as it was, so the block must already be filled with blanks and
// reach to offset + length. A text of 35 bytes in a 30-byte field loses its last 5.
void Place(std::string& block, std::size_t offset, std::size_t length, std::string_view text) {
    const auto n = std::min(length, text.size());
    std::copy_n(text.begin(), n, block.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

std::string TrimTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::optional<std::size_t> FindTagMarker(std::string_view text) {
    // Adding to i, not subtracting from the unsigned size, keeps texts shorter than a marker from
    // wrapping the bound.
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        if (LowerAscii(text[i]) == 't' && LowerAscii(text[i + 1]) == 'a' &&
            LowerAscii(text[i + 2]) == 'g') {
            return i;
        }
    }
    return std::nullopt;
}

TagRecord FieldsAt(std::string_view tail, std::size_t markerPos) {
    using namespace TagLayout;
    const auto field = [&](std::size_t offset, std::size_t length) {
        return TrimTrailingBlanks(Slice(tail, markerPos + offset, length));
    };
    return TagRecord{
        .title = field(kTitleOffset, kTitleLength),
        .artist = field(kArtistOffset, kArtistLength),
        .album = field(kAlbumOffset, kAlbumLength),
        .year = field(kYearOffset, kYearLength),
        .comment = field(kCommentOffset, kCommentLength),
    };
}

std::string BuildTagBlock(const TagRecord& record) {
    using namespace TagLayout;
    std::string block(kRecordSize, ' ');
    Place(block, kMarkerOffset, kMarkerLength, "TAG");
    Place(block, kTitleOffset, kTitleLength, record.title);
    Place(block, kArtistOffset, kArtistLength, record.artist);
    Place(block, kAlbumOffset, kAlbumLength, record.album);
    Place(block, kYearOffset, kYearLength, record.year);
    Place(block, kCommentOffset, kCommentLength, record.comment);
    return block;
}

TagExtras ExtrasOf(std::string_view record) {
    using namespace TagLayout;
    TagExtras extras;
    if (record.size() < kRecordSize) {
        return extras;
    }
    extras.genre = static_cast<unsigned char>(record[kGenreOffset]);
    // The bytes 0 and 7 give track 7; two NULs are what a NUL-padded comment ends in, so they give
    // none.
    if (record[kTrackMarkerOffset] == '\0' && record[kTrackOffset] != '\0') {
        extras.track = static_cast<unsigned char>(record[kTrackOffset]);
    }
    return extras;
}

std::string BuildTagBlock(const TagRecord& record, const TagExtras& extras) {
    using namespace TagLayout;
    std::string block = BuildTagBlock(record);
    block[kGenreOffset] = static_cast<char>(extras.genre);
    if (extras.track && record.comment.size() <= kCommentWithTrackLength) {
        block[kTrackMarkerOffset] = '\0';
        block[kTrackOffset] = static_cast<char>(*extras.track);
    }
    return block;
}

TagReadResult ReadTagRecord(const std::string& path) {
    std::array<char, TagLayout::kTailSize> buffer{};
    const auto read = ReadTail(AT_FDCWD, path.c_str(), buffer);
    if (read.status == TailStatus::CannotOpen || read.status == TailStatus::NotRegular) {
        return {};
    }
    // A file shorter than the tail reads as NULs, which hold no marker.
    const std::string_view tail(buffer.data(), buffer.size());
    const auto marker = FindTagMarker(tail);
    if (!marker) {
        return {.opened = true, .found = false, .record = {}};
    }
    // A record cut by the end of the tail has no extras: of 130 bytes, a marker at 2 leaves the
    // full 128, one at 3 leaves 127 and hasTrack stays false.
    const bool hasTrack = ExtrasOf(tail.substr(*marker)).track.has_value();
    return {.opened = true, .found = true, .record = FieldsAt(tail, *marker), .hasTrack = hasTrack};
}

WriteTailResult WriteTagRecord(const std::string& path, const TagRecord& record,
                               const WriteRetry& retry) {
    using namespace TagLayout;
    // An empty result counts as untagged, which leads to an append with default extras.
    const auto buffer = ReadFileTail(path, kTailSize, kTailSize);
    // Only a marker where a tag begins is overwritten; "tag" anywhere else may be audio.
    const bool tagged =
        buffer &&
        FindTagMarker(std::string_view(*buffer).substr(kMarkerInTail, kMarkerLength)) == 0;
    const TagExtras extras =
        tagged ? ExtrasOf(std::string_view(*buffer).substr(kMarkerInTail, kRecordSize))
               : TagExtras{};
    return WriteFileTail(path, kRecordSize, BuildTagBlock(record, extras), !tagged, retry);
}

} // namespace common
