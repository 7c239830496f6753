#pragma once

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <QString>

// How the player reads the tags it shows: the suite's tag source and code page as they stand.
struct TagReading {
    common::TagSource source = common::TagSource::Id3v1Only;
    common::CodePage codePage; // of ID3v2 frames in ISO-8859-1
};

// The tag texts of a playlist entry as the desktop shows them: valid UTF-8 without the tag's
// padding. All empty for a file without a tag or one that cannot be read.
struct TrackTags {
    QString artist;
    QString title;
    QString album;

    // "ID3v1 only" reads the ID3v1 tag alone, as it always has; the other sources also read
    // the file's ID3v2 (or APEv2) tag and take the one they prefer.
    [[nodiscard]] static TrackTags Read(const QString& path, const TagReading& reading = {});

    // "Artist - Title", or whichever of the two there is.
    [[nodiscard]] QString ArtistAndTitle() const;
};
