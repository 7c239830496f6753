/*
 * Translates between tag sources and their names through one table, and decides which of a file's
 * tags supplies the fields. The choice works on presence flags alone, so the caller must have
 * looked for the tags beforehand.
 */
#include "common/TagSource.h"

#include "common/CommandLineText.h"

#include <algorithm>

namespace common {
namespace {

struct Names {
    TagSource source;
    std::string_view name;
    std::string_view caption;
};

// Each TagSource needs a row, since Of dereferences what it finds without a test for the end. The
// names must be in lower case for SameIgnoringCase to match them.
constexpr std::array<Names, 3> kNames = {{
    {TagSource::Id3v1Only, "id3v1", TrNoop("ID3v1 only")},
    {TagSource::Id3v2First, "id3v2", TrNoop("ID3v2, else ID3v1")},
    {TagSource::Id3v1First, "any", TrNoop("ID3v1, else ID3v2")},
}};

const Names& Of(TagSource source) {
    return *std::find_if(kNames.begin(), kNames.end(),
                         [source](const Names& n) { return n.source == source; });
}

// Lowers only `a`; `b` has to be lower case already.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == y; });
}

} // namespace

std::string_view TagSourceName(TagSource source) {
    return Of(source).name;
}

std::string_view TagSourceCaption(TagSource source) {
    return Of(source).caption;
}

std::optional<TagSource> TagSourceFromName(std::string_view name) {
    for (const Names& n : kNames) {
        if (SameIgnoringCase(name, n.name)) {
            return n.source;
        }
    }
    return std::nullopt;
}

std::string UnknownTagSource(std::string_view name) {
    return Tr("unknown tag source \"") + std::string(name) +
           Tr("\": give id3v1 (ID3v1 only), id3v2 (ID3v2, else ID3v1) or any (ID3v1, else ID3v2)");
}

TagChoice ChooseTag(TagSource source, bool hasId3v1, bool hasId3v2, bool hasApe) {
    if (source == TagSource::Id3v1Only) {
        return hasId3v1 ? TagChoice::Id3v1 : TagChoice::None;
    }
    // With both ID3 tags present, Id3v2First stops here and Id3v1First goes on to ID3v1; with
    // ID3v2 alone both stop here.
    if (hasId3v2 && (source == TagSource::Id3v2First || !hasId3v1)) {
        return TagChoice::Id3v2;
    }
    if (hasId3v1) {
        return TagChoice::Id3v1;
    }
    return hasApe ? TagChoice::Ape : TagChoice::None;
}

} // namespace common
