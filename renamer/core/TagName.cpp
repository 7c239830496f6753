#include "renamer/core/TagName.h"

#include "common/PrintableText.h"
#include "common/TagLayout.h"
#include "common/TagPlaceholders.h"
#include "common/TagRecord.h"
#include "common/Utf8.h"

#include <algorithm>

namespace quillet {
namespace {

using common::kPlaceholderSignUtf8;

// A field as it goes into a name: cut at its first NUL (other writers pad with NULs, and a NUL
// would end the name), trimmed of trailing blanks, turned into UTF-8.
std::string FieldText(std::string_view tail, std::size_t marker, common::TagField field,
                      common::CodePage codePage) {
    const std::size_t start = marker + field.offset;
    if (start >= tail.size()) {
        return {};
    }
    std::string_view bytes = tail.substr(start, field.length);
    bytes = bytes.substr(0, bytes.find('\0'));
    return codePage.Decode(common::TrimTrailingBlanks(bytes));
}

bool IsControl(char c) {
    return common::IsControl(static_cast<unsigned char>(c));
}

// A line or paragraph separator splits a name in a listing as a line feed does; a direction
// control makes its end read as something else ("txt.mp3" as "3pm.txt").
bool HoldsDisguise(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = name.substr(i);
        if (common::LineBreakLength(rest) > 0 || common::BidiControlLength(rest) > 0) {
            return true;
        }
    }
    return false;
}

// The template expanded with the text `field` gives each placeholder digit.
template <typename Field>
TagName Expand(std::string_view templateText, const Field& field) {
    // The trailing blank gives a closing "§" a character to name, which names no field.
    std::string working = std::string(templateText.substr(0, templateText.find('\0'))) + ' ';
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
            lastValue = field(common::PlaceholderOf(digit));
            if (!lastValue.empty()) {
                name += lastValue;
                renamed = true;
            }
        }
        working.erase(0, code + common::CharLength(static_cast<unsigned char>(digit)));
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
    NameOutcome outcome = NameOutcome::Named;
    if (name.find_first_of("/\\") != std::string::npos) {
        outcome = NameOutcome::Separator;
    } else if (std::any_of(name.begin(), name.end(), IsControl) || HoldsDisguise(name)) {
        // A line feed in a name breaks every listing and script that meets it; a tag found in
        // an APE footer's bytes would give a bell character.
        outcome = NameOutcome::Control;
    } else if (name.front() == '.') {
        outcome = NameOutcome::Hidden;
    }
    return {.outcome = outcome, .name = std::move(name)};
}

} // namespace

TagName BuildTagName(std::string_view tail, std::string_view templateText,
                     common::CodePage codePage) {
    const auto marker = common::FindTagMarker(tail);
    if (!marker) {
        return {};
    }
    return Expand(templateText, [&](common::TagPlaceholder placeholder) {
        return FieldText(tail, *marker, *common::TagFieldOf(placeholder), codePage);
    });
}

TagName BuildTagName(const common::TagFields& fields, std::string_view templateText) {
    return Expand(templateText, [&](common::TagPlaceholder placeholder) {
        const std::string& text = fields.Of(placeholder);
        return text.substr(0, text.find('\0'));
    });
}

} // namespace quillet
