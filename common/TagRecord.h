#pragma once

#include "common/File_IO.h"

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
};

// The text without its trailing blanks (0x20); NUL bytes are not blanks and stay.
[[nodiscard]] std::string TrimTrailingBlanks(std::string_view text);

// Position of the first "tag", in any letter case, within `text`.
[[nodiscard]] std::optional<std::size_t> FindTagMarker(std::string_view text);

// The fields of a record whose marker stands at `markerPos` of `tail`; fields that would run
// past the end of the tail are cut there.
[[nodiscard]] TagRecord FieldsAt(std::string_view tail, std::size_t markerPos);

// The 128-byte block the player writes: "TAG", the texts blank-padded and cut to their fields,
// and a blank as genre byte.
[[nodiscard]] std::string BuildTagBlock(const TagRecord& record);

// Reads the tag from the last 130 bytes of the file: the first "tag" in any case found there.
[[nodiscard]] TagReadResult ReadTagRecord(const std::string& path);

// Overwrites the file's tag in place when its last 128 bytes start with a marker; otherwise
// appends a new one, so no byte of the audio is ever overwritten.
[[nodiscard]] WriteTailResult WriteTagRecord(const std::string& path, const TagRecord& record,
                                             const WriteRetry& retry = {});

} // namespace common
