#pragma once

#include "common/TagLayout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The tag placeholders of the renamer's and the scanner's templates: the section sign followed
// by one digit. Each tool expands them by its own rules.
namespace common {

inline constexpr char32_t kPlaceholderSign = U'\u00A7';
inline constexpr unsigned char kPlaceholderSignCp1252 = 0xA7;
inline constexpr std::string_view kPlaceholderSignUtf8 = "\xC2\xA7";

enum class TagPlaceholder {
    Artist = 1,
    Title = 2,
    Album = 3,
    Year = 4,
    Comment = 5,
    Path = 6, // scanner only
    File = 7, // scanner only
};

// The help texts both tools show, in UTF-8, one per line of their legend.
inline constexpr std::array<std::string_view, 6> kPlaceholderHelpTexts = {
    "\xC2\xA7"
    "1 = ID3 Artist",
    "\xC2\xA7"
    "2 = ID3 Title",
    "\xC2\xA7"
    "3 = ID3 Album",
    "\xC2\xA7"
    "4 = ID3 Year",
    "\xC2\xA7"
    "5 = ID3 Comment",
    "\xC2\xA7"
    "6, \xC2\xA7"
    "7 = Path, File",
};

// The placeholder a digit after the sign stands for, or nothing for a digit without meaning.
[[nodiscard]] constexpr bool IsPlaceholderDigit(char digit, bool withPathAndFile) {
    return digit >= '1' && digit <= (withPathAndFile ? '7' : '5');
}

[[nodiscard]] constexpr TagPlaceholder PlaceholderOf(char digit) {
    return static_cast<TagPlaceholder>(digit - '0');
}

struct TagField {
    std::size_t offset = 0; // from the record's first byte, the "T" of "TAG"
    std::size_t length = 0;
};

// Where in the record the field of a placeholder lies; nothing for Path and File, which come
// from the file's place, not its tag.
[[nodiscard]] constexpr std::optional<TagField> TagFieldOf(TagPlaceholder placeholder) {
    using namespace TagLayout;
    switch (placeholder) {
    case TagPlaceholder::Artist:
        return TagField{kArtistOffset, kArtistLength};
    case TagPlaceholder::Title:
        return TagField{kTitleOffset, kTitleLength};
    case TagPlaceholder::Album:
        return TagField{kAlbumOffset, kAlbumLength};
    case TagPlaceholder::Year:
        return TagField{kYearOffset, kYearLength};
    case TagPlaceholder::Comment:
        return TagField{kCommentOffset, kCommentLength};
    case TagPlaceholder::Path:
    case TagPlaceholder::File:
        break;
    }
    return std::nullopt;
}

} // namespace common
