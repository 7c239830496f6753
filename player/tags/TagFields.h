#pragma once

#include "common/CodePage.h"
#include "common/TagRecord.h"

#include <QString>

// The five boxes of the tag editor, as Unicode text. The tag itself holds bytes of the code page
// the user chose (Windows-1252 unless told otherwise): one byte a character in a single-byte
// page, so a box of 30 characters fills a 30-byte field exactly; in a multi-byte page a field
// takes as many whole characters as its bytes hold.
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
    [[nodiscard]] static TagFields FromRecord(const common::TagRecord& record,
                                              common::CodePage codePage = {});
    // A character the code page lacks is written as "?".
    [[nodiscard]] common::TagRecord ToRecord(common::CodePage codePage = {}) const;

    friend bool operator==(const TagFields&, const TagFields&) = default;
};
