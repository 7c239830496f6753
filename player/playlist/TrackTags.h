#pragma once

#include <QString>

// The ID3v1 texts of a playlist entry as the desktop shows them: valid UTF-8 without the tag's
// padding. All empty for a file without a tag or one that cannot be read.
struct TrackTags {
    QString artist;
    QString title;
    QString album;

    [[nodiscard]] static TrackTags Read(const QString& path);

    // "Artist - Title", or whichever of the two there is.
    [[nodiscard]] QString ArtistAndTitle() const;
};
