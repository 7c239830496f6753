#pragma once

#include "common/TagFields.h"

#include <string>

namespace tagsource {

// What an ID3v2 or APEv2 tag gave: its fields, and why it could not be read whole.
struct ExtendedTag {
    bool found = false; // a tag with at least one of the five fields
    common::TagFields fields;
    std::string problem; // empty when the tag read cleanly or there was none
};

// Tags larger than this are not read: a header can claim 256 MiB, and a tree is read on many
// threads at once. Real tags with cover art stay far below it.
inline constexpr std::size_t kMaxTagBytes = 64U << 20U;

} // namespace tagsource
