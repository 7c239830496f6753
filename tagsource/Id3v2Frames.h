#pragma once

#include "common/CodePage.h"
#include "common/TagFields.h"

#include <optional>
#include <string_view>

// The frames of the tags most files carry, read without TagLib: an ID3v2.3 or 2.4 tag without
// unsynchronisation or extended header, whose five text frames carry no flags and one value
// each in a plain encoding. Parsing with TagLib costs four times the rest of a file's scan;
// this gives the same fields in a fraction of that. Anything else it declines, and TagLib
// reads the tag; the fuzz target holds the two to the same fields.
namespace tagsource::Id3v2Frames {

// The fields of a whole tag, header first; nothing where TagLib is to read it.
[[nodiscard]] std::optional<common::TagFields> ReadPlain(std::string_view tag,
                                                         common::CodePage codePage);

} // namespace tagsource::Id3v2Frames
