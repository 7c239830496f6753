// The ID3v2 and APEv2 readers on any bytes: the first byte picks the version and the header's
// flags, the rest is the tag's body, behind a header whose size may be right or not.
#include "FuzzCheck.h"

#include "tagsource/ApeTag.h"
#include "tagsource/Id3v2Tag.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

bool ValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void CheckFields(const tagsource::ExtendedTag& tag) {
    const auto& f = tag.fields;
    for (const std::string* field : {&f.artist, &f.title, &f.album, &f.year, &f.comment}) {
        FUZZ_CHECK(ValidUtf8(*field));
    }
    FUZZ_CHECK(f.year.empty() || f.year.size() == 4);
    FUZZ_CHECK(tag.found == !(f.artist.empty() && f.title.empty() && f.album.empty() &&
                              f.year.empty() && f.comment.empty()));
}

std::string SynchSafe(std::size_t size) {
    std::string out(4, '\0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>(size & 0x7F);
        size >>= 7;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const unsigned pick = data[0];
    const char major = static_cast<char>(2 + pick % 3);
    const char flags = static_cast<char>(pick & 0xF0);
    // Bit 3 claims more than there is: a tag cut short by the end of the file.
    const std::size_t claimed = body.size() + ((pick & 0x08) != 0 ? 100 : 0);
    const std::string tag = std::string("ID3") + major + '\0' + flags + SynchSafe(claimed) + body;

    const auto header = tagsource::Id3v2Tag::ReadHeader(tag);
    FUZZ_CHECK(header.present && header.total >= tagsource::Id3v2Tag::kHeaderSize);
    const auto parsed = tagsource::Id3v2Tag::Parse(tag, common::CodePage());
    CheckFields(parsed);
    // The plain tags' shorter way gives what TagLib gives, or leaves the tag to TagLib.
    const auto viaTagLib = tagsource::Id3v2Tag::ParseWithTagLib(tag, common::CodePage());
    if (parsed.fields != viaTagLib.fields) {
        std::fprintf(stderr, "plain: [%s|%s|%s|%s|%s] TagLib: [%s|%s|%s|%s|%s]\n",
                     parsed.fields.artist.c_str(), parsed.fields.title.c_str(),
                     parsed.fields.album.c_str(), parsed.fields.year.c_str(),
                     parsed.fields.comment.c_str(), viaTagLib.fields.artist.c_str(),
                     viaTagLib.fields.title.c_str(), viaTagLib.fields.album.c_str(),
                     viaTagLib.fields.year.c_str(), viaTagLib.fields.comment.c_str());
    }
    FUZZ_CHECK(parsed.fields == viaTagLib.fields);
    // A tag larger than the bytes there are (a 2.4 footer counts too) is always named.
    if ((pick & 0x08) != 0 || (major == 4 && (flags & 0x10) != 0)) {
        FUZZ_CHECK(!parsed.problem.empty());
    }
    // The raw bytes as a header too: any result, no crash.
    (void)tagsource::Id3v2Tag::Parse(std::string(reinterpret_cast<const char*>(data), size),
                                     common::CodePage());

    // The same bytes as the items of an APEv2 tag behind a footer that counts them.
    std::string footer = "APETAGEX";
    const auto le = [&footer](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            footer += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    le(2000);
    le(static_cast<std::uint32_t>(body.size() + tagsource::ApeTag::kFooterSize));
    le(pick % 8);
    le(0);
    footer += std::string(8, '\0');
    FUZZ_CHECK(tagsource::ApeTag::TagSize(footer) == body.size() + tagsource::ApeTag::kFooterSize);
    CheckFields(tagsource::ApeTag::Parse(body + footer));
    return 0;
}
