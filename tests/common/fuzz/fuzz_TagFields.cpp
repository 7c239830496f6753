// The tag record's reader: the marker search and the fields at it, on any 130 bytes.
#include "FuzzCheck.h"

#include "common/TagLayout.h"
#include "common/TagRecord.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace common::TagLayout;
    std::string tail(reinterpret_cast<const char*>(data), size);
    tail.resize(kTailSize, '\0');
    const auto marker = common::FindTagMarker(tail);
    if (!marker) {
        return 0;
    }
    FUZZ_CHECK(*marker + 3 <= tail.size());
    const common::TagRecord record = common::FieldsAt(tail, *marker);
    FUZZ_CHECK(record.title.size() <= kTitleLength && record.artist.size() <= kArtistLength &&
               record.album.size() <= kAlbumLength && record.year.size() <= kYearLength &&
               record.comment.size() <= kCommentLength);
    for (const auto* field : {&record.title, &record.artist, &record.album, &record.comment}) {
        FUZZ_CHECK(field->empty() || field->back() != ' ');
    }
    // What the player writes back reads as the same record.
    const std::string block = common::BuildTagBlock(record);
    FUZZ_CHECK(block.size() == kRecordSize);
    FUZZ_CHECK(common::FieldsAt(block, 0) == record);
    return 0;
}
