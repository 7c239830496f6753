#include "player/tags/TagFields.h"

#include "common/Cp1252.h"

namespace {

QString FromBytes(const std::string& bytes) {
    const std::string shown = bytes.substr(0, bytes.find('\0'));
    return QString::fromStdString(common::Cp1252ToUtf8(shown));
}

std::string ToBytes(const QString& text) {
    return common::Utf8ToCp1252(text.toStdString());
}

} // namespace

TagFields TagFields::FromRecord(const common::TagRecord& record) {
    return {FromBytes(record.title), FromBytes(record.artist), FromBytes(record.album),
            FromBytes(record.year), FromBytes(record.comment)};
}

common::TagRecord TagFields::ToRecord() const {
    return {ToBytes(title), ToBytes(artist), ToBytes(album), ToBytes(year), ToBytes(comment)};
}
