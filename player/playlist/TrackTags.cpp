#include "player/playlist/TrackTags.h"

#include "common/Cp1252.h"
#include "common/TagRecord.h"

#include "player/core/paths/PathBytes.h"

using namespace Qt::StringLiterals;

namespace {

// Tag fields are Windows-1252 bytes, padded with blanks or NULs.
QString TagText(const std::string& field) {
    const std::string_view bytes(field.data(), std::min(field.find('\0'), field.size()));
    return QString::fromStdString(common::Cp1252ToUtf8(common::TrimTrailingBlanks(bytes)))
        .trimmed();
}

} // namespace

TrackTags TrackTags::Read(const QString& path) {
    const common::TagReadResult tag = common::ReadTagRecord(PathToBytes(path).toStdString());
    if (!tag.found) {
        return {};
    }
    return {TagText(tag.record.artist), TagText(tag.record.title), TagText(tag.record.album)};
}

QString TrackTags::ArtistAndTitle() const {
    if (!artist.isEmpty() && !title.isEmpty()) {
        return artist + u" - "_s + title;
    }
    return artist.isEmpty() ? title : artist;
}
