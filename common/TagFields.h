#pragma once

#include "common/TagPlaceholders.h"

#include <string>
#include <string_view>

namespace common {

// The five fields of an ID3v2 or APEv2 tag as UTF-8, each whole: those tags store Unicode and
// have no field limits. The year is its first four digits.
struct TagFields {
    std::string artist;
    std::string title;
    std::string album;
    std::string year;
    std::string comment;

    // The field of a tag placeholder; empty for Path and File.
    [[nodiscard]] const std::string& Of(TagPlaceholder placeholder) const {
        static const std::string kNone;
        switch (placeholder) {
        case TagPlaceholder::Artist:
            return artist;
        case TagPlaceholder::Title:
            return title;
        case TagPlaceholder::Album:
            return album;
        case TagPlaceholder::Year:
            return year;
        case TagPlaceholder::Comment:
            return comment;
        case TagPlaceholder::Path:
        case TagPlaceholder::File:
            break;
        }
        return kNone;
    }

    friend bool operator==(const TagFields&, const TagFields&) = default;
};

// The year of a date such as "2003-05-01": its first four characters where they are digits.
[[nodiscard]] inline std::string FirstFourDigits(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text.size() - first < 4) {
        return {};
    }
    const std::string_view year = text.substr(first, 4);
    for (const char c : year) {
        if (c < '0' || c > '9') {
            return {};
        }
    }
    return std::string(year);
}

} // namespace common
