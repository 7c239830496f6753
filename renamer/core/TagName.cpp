#include "renamer/core/TagName.h"

#include "common/Cp1252.h"
#include "common/TagLayout.h"
#include "common/TagPlaceholders.h"
#include "common/TagRecord.h"

namespace quillet {
namespace {

using common::kPlaceholderSignUtf8;

struct Field {
    std::size_t offset;
    std::size_t length;
};

Field FieldOf(common::TagPlaceholder placeholder) {
    using namespace common::TagLayout;
    switch (placeholder) {
    case common::TagPlaceholder::Artist:
        return {kArtistOffset, kArtistLength};
    case common::TagPlaceholder::Title:
        return {kTitleOffset, kTitleLength};
    case common::TagPlaceholder::Album:
        return {kAlbumOffset, kAlbumLength};
    case common::TagPlaceholder::Year:
        return {kYearOffset, kYearLength};
    default:
        return {kCommentOffset, kCommentLength};
    }
}

// A field as it goes into a name: cut at its first NUL (other writers pad with NULs, and a NUL
// would end the name), trimmed of trailing blanks, turned into UTF-8.
std::string FieldText(std::string_view tail, std::size_t marker, Field field) {
    const std::size_t start = marker + field.offset;
    if (start >= tail.size()) {
        return {};
    }
    std::string_view bytes = tail.substr(start, field.length);
    bytes = bytes.substr(0, bytes.find('\0'));
    return common::Cp1252ToUtf8(common::TrimTrailingBlanks(bytes));
}

// Length of the UTF-8 character that starts with `lead`.
std::size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

TagName BuildTagName(std::string_view tail, std::string_view templateText) {
    const auto marker = common::FindTagMarker(tail);
    if (!marker) {
        return {};
    }

    // The trailing blank gives a closing "§" a character to name, which names no field.
    std::string working = std::string(templateText) + ' ';
    std::string name;
    bool renamed = false;

    std::size_t sign = working.find(kPlaceholderSignUtf8);
    if (sign != std::string::npos) {
        name.append(working, 0, sign);
    }
    std::string lastValue;
    while (sign != std::string::npos) {
        const std::size_t code = sign + kPlaceholderSignUtf8.size();
        const char digit = working[code];
        if (common::IsPlaceholderDigit(digit, false)) {
            lastValue = FieldText(tail, *marker, FieldOf(common::PlaceholderOf(digit)));
            if (!lastValue.empty()) {
                name += lastValue;
                renamed = true;
            }
        }
        working.erase(0, code + CharLength(static_cast<unsigned char>(digit)));
        sign = working.find(kPlaceholderSignUtf8);
        if (sign == std::string::npos || lastValue.empty()) {
            continue;
        }
        // A separator only follows a field that had a value.
        lastValue.clear();
        name.append(working, 0, sign);
    }

    if (!renamed) {
        return {.outcome = NameOutcome::NoFieldValue, .name = {}};
    }
    name += ".mp3";
    const bool separator = name.find_first_of("/\\") != std::string::npos;
    return {.outcome = separator ? NameOutcome::Separator : NameOutcome::Named,
            .name = std::move(name)};
}

} // namespace quillet
