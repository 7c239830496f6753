#pragma once

#include "common/CodePage.h"
#include "common/TagFields.h"

#include <string>
#include <string_view>

// The file name a tag and a template give, without touching any file.
namespace quillet {

enum class NameOutcome {
    Named,        // `name` is the new name, extension included
    NoTag,        // no "tag" in any letter case in the tail
    NoFieldValue, // no placeholder of the template has a value
    Separator,    // `name` would hold a path separator, so it is no plain name
    Control,      // `name` would hold a control character (C0, DEL, U+0085, U+2028, U+2029 or a
                  // bidirectional control)
    Hidden,       // `name` would begin with ".", which hides the file from the user's view
};

struct TagName {
    NameOutcome outcome = NameOutcome::NoTag;
    std::string name; // UTF-8; set for all but NoTag and NoFieldValue
};

// `tail` holds the last bytes of the file as ReadFileTail returns them; `templateText` is the
// user's template in UTF-8, where "§" followed by a digit 1 to 5 names a field. A NUL ends the
// template. The tag's text is read in `codePage`.
[[nodiscard]] TagName BuildTagName(std::string_view tail, std::string_view templateText,
                                   common::CodePage codePage = {});

// The same from the fields of an ID3v2 or APEv2 tag, UTF-8 and used whole. A NUL ends a field,
// as it would end the name.
[[nodiscard]] TagName BuildTagName(const common::TagFields& fields, std::string_view templateText);

} // namespace quillet
