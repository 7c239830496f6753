#pragma once

#include "common/CommandLineText.h"
#include "common/TagLayout.h"
#include "common/Utf8.h"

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

// The help texts both tools show, in UTF-8, one per line of their legend; shown through Tr.
inline constexpr std::array<std::string_view, 6> kPlaceholderHelpTexts = {
    TrNoop("\xC2\xA7"
           "1 = ID3 Artist"),
    TrNoop("\xC2\xA7"
           "2 = ID3 Title"),
    TrNoop("\xC2\xA7"
           "3 = ID3 Album"),
    TrNoop("\xC2\xA7"
           "4 = ID3 Year"),
    TrNoop("\xC2\xA7"
           "5 = ID3 Comment"),
    TrNoop("\xC2\xA7"
           "6, \xC2\xA7"
           "7 = Path, File"),
};

// The placeholder a digit after the sign stands for, or nothing for a digit without meaning.
[[nodiscard]] constexpr bool IsPlaceholderDigit(char digit, bool withPathAndFile) {
    return digit >= '1' && digit <= (withPathAndFile ? '7' : '5');
}

[[nodiscard]] constexpr TagPlaceholder PlaceholderOf(char digit) {
    return static_cast<TagPlaceholder>(digit - '0');
}

// The text of a UTF-8 template after its last placeholder: both tools leave it out. The one
// character after the last sign is its code; a template that ends in a sign, or has none,
// leaves nothing out. A NUL ends the template.
[[nodiscard]] constexpr std::string_view UnwrittenTail(std::string_view templateText) {
    templateText = templateText.substr(0, templateText.find('\0'));
    const std::size_t sign = templateText.rfind(kPlaceholderSignUtf8);
    if (sign == std::string_view::npos) {
        return {};
    }
    const std::size_t code = sign + kPlaceholderSignUtf8.size();
    if (code >= templateText.size()) {
        return {};
    }
    const std::size_t rest = code + CharLength(static_cast<unsigned char>(templateText[code]));
    return rest >= templateText.size() ? std::string_view() : templateText.substr(rest);
}

// Whether a UTF-8 template names at least one field.
[[nodiscard]] constexpr bool HasPlaceholder(std::string_view templateText, bool withPathAndFile) {
    templateText = templateText.substr(0, templateText.find('\0'));
    for (std::size_t sign = templateText.find(kPlaceholderSignUtf8); sign != std::string_view::npos;
         sign = templateText.find(kPlaceholderSignUtf8, sign + kPlaceholderSignUtf8.size())) {
        const std::size_t code = sign + kPlaceholderSignUtf8.size();
        if (code < templateText.size() && IsPlaceholderDigit(templateText[code], withPathAndFile)) {
            return true;
        }
    }
    return false;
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
