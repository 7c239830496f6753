#pragma once

#include "tagsource/ExtendedTag.h"

#include <cstddef>
#include <string_view>

// The APEv2 tag at the end of a file, before an ID3v1 tag or in its place, parsed by TagLib.
namespace tagsource::ApeTag {

inline constexpr std::size_t kFooterSize = 32;

// The bytes of the tag a footer ends, footer included and header left out; 0 when `footer` is
// none or damaged.
[[nodiscard]] std::size_t TagSize(std::string_view footer);

// The fields of the tag `tag` holds, its footer last. APEv2 text is UTF-8.
[[nodiscard]] ExtendedTag Parse(std::string_view tag);

} // namespace tagsource::ApeTag
