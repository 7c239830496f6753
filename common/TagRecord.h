#pragma once

#include "common/File_IO.h"
#include "common/TagLayout.h"

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The five texts of an ID3v1 tag, as the file's bytes (Windows-1252; see Cp1252.h), at most
// 30, 30, 30, 4 and 30 bytes. A file without a tag reads as a record of empty texts.
struct TagRecord {
    std::string title;
    std::string artist;
    std::string album;
    std::string year;
    std::string comment;

    friend bool operator==(const TagRecord&, const TagRecord&) = default;
};

struct TagReadResult {
    bool opened = false; // false: the file could not be opened, and the record is empty
    bool found = false;  // a marker was found in the tail
    TagRecord record;
    bool hasTrack = false; // ID3v1.1: the comment's last two bytes are a NUL and a track number
};

// What a save keeps of the tag it replaces, though the editor shows neither: the genre byte,
// and the track number of an ID3v1.1 tag.
struct TagExtras {
    unsigned char genre = TagLayout::kNoGenre;
    std::optional<unsigned char> track;

    friend bool operator==(const TagExtras&, const TagExtras&) = default;
};

// The extras of a record that starts at `record`'s first byte; a shorter one keeps none.
[[nodiscard]] TagExtras ExtrasOf(std::string_view record);

// The text without its trailing blanks (0x20); NUL bytes are not blanks and stay.
[[nodiscard]] std::string TrimTrailingBlanks(std::string_view text);

// Position of the first "tag", in any letter case, within `text`.
[[nodiscard]] std::optional<std::size_t> FindTagMarker(std::string_view text);

// The fields of a record whose marker stands at `markerPos` of `tail`; fields that would run
// past the end of the tail are cut there.
[[nodiscard]] TagRecord FieldsAt(std::string_view tail, std::size_t markerPos);

// A 128-byte block: "TAG", the texts blank-padded and cut to their fields, and a blank as
// genre byte.
[[nodiscard]] std::string BuildTagBlock(const TagRecord& record);
// The block the player writes: the same with the extras kept. A comment of more than 28 bytes
// takes the track's two bytes.
[[nodiscard]] std::string BuildTagBlock(const TagRecord& record, const TagExtras& extras);

// Reads the tag from the last 130 bytes of the file: the first "tag" in any case found there.
[[nodiscard]] TagReadResult ReadTagRecord(const std::string& path);

// Overwrites the file's tag in place when its last 128 bytes start with a marker, keeping its
// extras; otherwise appends a new one without a genre, so no byte of the audio is ever
// overwritten.
[[nodiscard]] WriteTailResult WriteTagRecord(const std::string& path, const TagRecord& record,
                                             const WriteRetry& retry = {});

} // namespace common
