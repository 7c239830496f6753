#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Which tag of a file gives its fields. ID3v1 alone is the default and gives every name and
// line byte for byte as it always has; the others also read an ID3v2 tag at the start of the
// file, or an APEv2 tag at its end where the file holds no ID3 tag at all.
enum class TagSource {
    Id3v1Only,
    Id3v2First, // ID3v2, else ID3v1
    Id3v1First, // ID3v1, else ID3v2
};

inline constexpr std::array<TagSource, 3> kTagSources = {
    TagSource::Id3v1Only, TagSource::Id3v2First, TagSource::Id3v1First};

// The command-line and settings name: "id3v1", "id3v2" or "any".
[[nodiscard]] std::string_view TagSourceName(TagSource source);
// How a menu shows it: "ID3v1 only", "ID3v2, else ID3v1", "ID3v1, else ID3v2".
[[nodiscard]] std::string_view TagSourceCaption(TagSource source);
// The source of a name, in any letter case.
[[nodiscard]] std::optional<TagSource> TagSourceFromName(std::string_view name);
// What a command line says of a name that names no source.
[[nodiscard]] std::string UnknownTagSource(std::string_view name);

// Which of the tags a file holds gives its fields. APEv2 counts only where there is no ID3 tag.
enum class TagChoice { None, Id3v1, Id3v2, Ape };
[[nodiscard]] TagChoice ChooseTag(TagSource source, bool hasId3v1, bool hasId3v2, bool hasApe);

} // namespace common
