#pragma once

#include "tagsource/ExtendedTag.h"

#include "common/CodePage.h"

#include <cstddef>
#include <string>
#include <string_view>

// The ID3v2 tag at the start of a file (versions 2.2, 2.3 and 2.4), parsed by TagLib, which
// undoes unsynchronisation, skips extended headers, inflates compressed frames and reads
// every text encoding.
namespace tagsource::Id3v2Tag {

inline constexpr std::size_t kHeaderSize = 10;

struct Header {
    bool present = false;  // the file starts with "ID3"
    std::size_t total = 0; // the whole tag, header and footer included; 0 when damaged
    std::string problem;   // why a present header cannot be used
};

// What the first bytes of a file say; `head` is as many of them as were read.
[[nodiscard]] Header ReadHeader(std::string_view head);

// The fields of a whole tag, header first. Text in ISO-8859-1 frames is read in `codePage`:
// writers put the local page's bytes there as often as Latin-1. A tag cut short is read as far
// as it goes.
[[nodiscard]] ExtendedTag Parse(std::string_view tag, common::CodePage codePage);

// The same through TagLib alone, leaving out the plain tags' shorter way (Id3v2Frames).
[[nodiscard]] ExtendedTag ParseWithTagLib(std::string_view tag, common::CodePage codePage);

} // namespace tagsource::Id3v2Tag
