#pragma once

#include "common/TagRecord.h"

#include <QString>

// The five boxes of the tag editor, as Unicode text. The tag itself holds Windows-1252 bytes:
// one byte a character, so a box of 30 characters fills a 30-byte field exactly.
struct TagFields {
    QString title;
    QString artist;
    QString album;
    QString year;
    QString comment;

    // How many characters each box takes.
    static constexpr int kTitleLength = 30;
    static constexpr int kArtistLength = 30;
    static constexpr int kAlbumLength = 30;
    static constexpr int kYearLength = 4;
    static constexpr int kCommentLength = 30;

    // Each field up to its first NUL byte: other writers fill with NULs, and whatever follows
    // one is neither shown nor saved back.
    [[nodiscard]] static TagFields FromRecord(const common::TagRecord& record);
    // A character the code page lacks is written as "?".
    [[nodiscard]] common::TagRecord ToRecord() const;

    friend bool operator==(const TagFields&, const TagFields&) = default;
};
