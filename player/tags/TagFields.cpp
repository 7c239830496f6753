/*
 * Converts between the tag's byte fields and the editor's Unicode text, one helper for each
 * direction. Both conversions fill their result by position, so the order of the values must match
 * the members.
 */
#include "player/tags/TagFields.h"

#include "common/TagLayout.h"

namespace {

QString FromBytes(const std::string& bytes, common::CodePage codePage) {
    // Without a NUL, find gives npos and substr keeps the whole field; "Abc\0xyz" gives "Abc".
    const std::string shown = bytes.substr(0, bytes.find('\0'));
    return QString::fromStdString(codePage.Decode(shown));
}

std::string ToBytes(const QString& text, std::size_t length, common::CodePage codePage) {
    // The length limits the encoded result, not the UTF-8 text passed in.
    return codePage.Encode(text.toStdString(), length);
}

} // namespace

TagFields TagFields::FromRecord(const common::TagRecord& record, common::CodePage codePage) {
    return {FromBytes(record.title, codePage), FromBytes(record.artist, codePage),
            FromBytes(record.album, codePage), FromBytes(record.year, codePage),
            FromBytes(record.comment, codePage)};
}

common::TagRecord TagFields::ToRecord(common::CodePage codePage) const {
    using namespace common::TagLayout;
    return {ToBytes(title, kTitleLength, codePage), ToBytes(artist, kArtistLength, codePage),
            ToBytes(album, kAlbumLength, codePage), ToBytes(year, kYearLength, codePage),
            ToBytes(comment, kCommentLength, codePage)};
}
