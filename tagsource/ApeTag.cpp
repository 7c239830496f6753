/*
 * Measures and reads an APEv2 tag held in memory. TagSize takes the 32-byte footer and tells how
 * many bytes to load; Parse takes those bytes, footer last, and hands them to TagLib through a
 * MemoryFile.
 */
#include "tagsource/ApeTag.h"

#include "tagsource/MemoryFile.h"

#include <taglib/apefooter.h>
#include <taglib/apetag.h>

namespace tagsource::ApeTag {

std::size_t TagSize(std::string_view footer) {
    if (footer.size() != kFooterSize || !footer.starts_with("APETAGEX")) {
        return 0;
    }
    const TagLib::APE::Footer parsed(TagLib::ByteVector(footer.data(), kFooterSize));
    // The size counts the footer: less than that is no tag.
    return parsed.tagSize() >= kFooterSize ? parsed.tagSize() : 0;
}

ExtendedTag Parse(std::string_view tag) {
    ExtendedTag result;
    if (tag.size() < kFooterSize) {
        return result;
    }
    MemoryFile file(tag);
    // TagLib wants the offset of the footer, not of the tag: for 232 bytes that is 200. The size
    // check above keeps the subtraction from wrapping.
    const TagLib::APE::Tag parsed(&file, static_cast<long>(tag.size() - kFooterSize));
    auto& f = result.fields;
    f.artist = parsed.artist().to8Bit(true);
    f.title = parsed.title().to8Bit(true);
    f.album = parsed.album().to8Bit(true);
    const auto items = parsed.itemListMap();
    if (const auto year = items.find("YEAR"); year != items.end()) {
        f.year = common::FirstFourDigits(year->second.toString().to8Bit(true));
    }
    f.comment = parsed.comment().to8Bit(true);
    result.found = !(f.artist.empty() && f.title.empty() && f.album.empty() && f.year.empty() &&
                     f.comment.empty());
    return result;
}

} // namespace tagsource::ApeTag
