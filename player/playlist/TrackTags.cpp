/*
 * Reads artist, title and album from a single tag of the file, without mixing fields of several.
 * When ID3v1 is the only source, its record is read directly. Otherwise the file's tags are read
 * together, the preferred one is used whole, and ID3v1 is the fallback when none is preferred.
 */
#include "player/playlist/TrackTags.h"

#include "common/Cp1252.h"
#include "common/TagLayout.h"
#include "common/TagRecord.h"
#include "tagsource/FileTags.h"

#include "player/core/paths/PathBytes.h"

#include <fcntl.h>

using namespace Qt::StringLiterals;

namespace {

// Tag fields are Windows-1252 bytes, padded with blanks or NULs.
QString TagText(const std::string& field) {
    // Without a NUL, find gives npos and the minimum becomes the full size; with one, whatever
    // follows it is dropped.
    const std::string_view bytes(field.data(), std::min(field.find('\0'), field.size()));
    return QString::fromStdString(common::Cp1252ToUtf8(common::TrimTrailingBlanks(bytes)))
        .trimmed();
}

TrackTags FromRecord(const common::TagRecord& record) {
    return {TagText(record.artist), TagText(record.title), TagText(record.album)};
}

// These fields are taken as UTF-8, so they skip the Windows-1252 conversion of TagText.
QString Unicode(const std::string& field) {
    return QString::fromStdString(field.substr(0, field.find('\0'))).trimmed();
}

} // namespace

TrackTags TrackTags::Read(const QString& path, const TagReading& reading) {
    const std::string local = PathToBytes(path).toStdString();
    if (reading.source == common::TagSource::Id3v1Only) {
        const common::TagReadResult tag = common::ReadTagRecord(local);
        return tag.found ? FromRecord(tag.record) : TrackTags{};
    }
    const tagsource::FileTags tags =
        tagsource::ReadFileTags(AT_FDCWD, local.c_str(), reading.codePage);
    // The ID3v1 tag by the rules ReadTagRecord reads it with.
    std::optional<common::TagRecord> id3v1;
    if (const auto tail = tags.Id3v1Tail(common::TagLayout::kTailSize)) {
        if (const auto marker = common::FindTagMarker(*tail)) {
            id3v1 = common::FieldsAt(*tail, *marker);
        }
    }
    // Preferred is told whether an ID3v1 tag exists, so that tag has to be looked for first; null
    // leads to the fallback below.
    if (const common::TagFields* f = tags.Preferred(reading.source, id3v1.has_value())) {
        return {Unicode(f->artist), Unicode(f->title), Unicode(f->album)};
    }
    return id3v1 ? FromRecord(*id3v1) : TrackTags{};
}

QString TrackTags::ArtistAndTitle() const {
    if (!artist.isEmpty() && !title.isEmpty()) {
        return artist + u" - "_s + title;
    }
    return artist.isEmpty() ? title : artist;
}
