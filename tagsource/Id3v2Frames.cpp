#include "tagsource/Id3v2Frames.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tagsource::Id3v2Frames {
namespace {

constexpr std::size_t kHeaderSize = 10;

std::uint32_t Byte(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

std::uint32_t Size(std::string_view bytes, bool synchSafe) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = synchSafe ? value << 7U | Byte(bytes, i) : value << 8U | Byte(bytes, i);
    }
    return value;
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// UTF-8 of the Basic Multilingual Plane only, as TagLib would give it back unchanged.
bool PlainUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = Byte(text, i);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((Byte(text, i + k) & 0xC0) != 0x80) {
                return false;
            }
        }
        if (length == 3) {
            const std::uint32_t c = (lead & 0x0F) << 12 | (Byte(text, i + 1) & 0x3F) << 6;
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) {
                return false; // overlong, or a surrogate
            }
        }
        i += length;
    }
    return true;
}

// A text in one of the four encodings as UTF-8, up to its first NUL; nothing where TagLib's
// reading could differ (no byte-order mark, surrogates, UTF-8 beyond the first plane).
std::optional<std::string> Decode(char encoding, std::string_view bytes, common::CodePage page,
                                  bool oneValue) {
    switch (encoding) {
    case 0:
    case 3: {
        const std::size_t nul = bytes.find('\0');
        // Several values, which TagLib joins, or bytes after a NUL that TagLib still decodes.
        if (nul != std::string_view::npos &&
            bytes.find_first_not_of('\0', nul) != std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view text = bytes.substr(0, nul);
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            return std::string(text);
        }
        if (encoding == 3) {
            return PlainUtf8(text) ? std::optional(std::string(text)) : std::nullopt;
        }
        // ISO-8859-1 frames are read in the user's page, as with TagLib.
        return page.Decode(text);
    }
    case 1:
    case 2: {
        bool little = false;
        if (encoding == 1) {
            if (bytes.size() < 2) {
                return std::nullopt;
            }
            const std::uint32_t bom = Byte(bytes, 0) << 8U | Byte(bytes, 1);
            if (bom != 0xFFFE && bom != 0xFEFF) {
                return std::nullopt;
            }
            little = bom == 0xFFFE;
            bytes.remove_prefix(2);
        }
        std::string out;
        bool ended = false;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const char32_t c = little ? (Byte(bytes, i + 1) << 8U | Byte(bytes, i))
                                      : (Byte(bytes, i) << 8U | Byte(bytes, i + 1));
            if (ended) {
                if (c != 0) {
                    return std::nullopt; // a second value, or text after a NUL
                }
                continue;
            }
            if (c == 0) {
                ended = true;
            } else if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFEFF || c == 0xFFFE) {
                return std::nullopt;
            } else {
                AppendUtf8(c, out);
            }
        }
        if (bytes.size() % 2 != 0 || (!oneValue && ended)) {
            return std::nullopt;
        }
        return out;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<common::TagFields> ReadPlain(std::string_view tag, common::CodePage codePage) {
    if (tag.size() < kHeaderSize || !tag.starts_with("ID3")) {
        return std::nullopt;
    }
    const auto major = Byte(tag, 3);
    const auto flags = Byte(tag, 5);
    // Unsynchronisation, the extended header and the footer are TagLib's to read, whatever
    // the version: any flag at all leaves the tag to it.
    if ((major != 3 && major != 4) || Byte(tag, 4) == 0xFF || flags != 0) {
        return std::nullopt;
    }
    const std::uint32_t size = Size(tag.substr(6, 4), true);
    if (tag.size() < kHeaderSize + size) {
        return std::nullopt;
    }
    const std::string_view frames = tag.substr(kHeaderSize, size);
    common::TagFields fields;
    bool haveTitle = false, haveArtist = false, haveAlbum = false, haveYear = false;
    bool haveComment = false, commentWithoutDescription = false;
    std::size_t pos = 0;
    // TagLib's walk: up to the padding, ending at a frame it cannot take.
    while (pos + kHeaderSize < frames.size() && frames[pos] != '\0') {
        const std::string_view id = frames.substr(pos, 4);
        if (!std::all_of(id.begin(), id.end(),
                         [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); })) {
            return std::nullopt;
        }
        const std::string_view sizeBytes = frames.substr(pos + 4, 4);
        // 2.4 sizes that are not synchsafe (some writers kept 2.3's) are TagLib's to guess.
        if (major == 4 && std::any_of(sizeBytes.begin(), sizeBytes.end(),
                                      [](char c) { return (c & 0x80) != 0; })) {
            return std::nullopt;
        }
        const std::uint32_t frameSize = Size(sizeBytes, major == 4);
        const std::size_t start = pos + kHeaderSize;
        if (frameSize == 0 || frameSize > frames.size() - start) {
            return std::nullopt;
        }
        // A flag on any frame (compression, encryption, a data length) can end TagLib's walk.
        if (frames[pos + 8] != '\0' || frames[pos + 9] != '\0') {
            return std::nullopt;
        }
        const std::string_view payload = frames.substr(start, frameSize);
        constexpr bool flagged = false;
        const auto text = [&](std::string& field, bool& have) {
            if (have) {
                return true; // TagLib's first frame of an id counts
            }
            have = true;
            if (flagged) {
                return false;
            }
            const auto value = Decode(payload[0], payload.substr(1), codePage, true);
            if (!value) {
                return false;
            }
            field = *value;
            return true;
        };
        bool taken = true;
        if (id == "TIT2") {
            taken = text(fields.title, haveTitle);
        } else if (id == "TPE1") {
            taken = text(fields.artist, haveArtist);
        } else if (id == "TALB") {
            taken = text(fields.album, haveAlbum);
        } else if ((id == "TDRC" && major == 4) || (id == "TYER" && major == 3)) {
            std::string year;
            const bool first = !haveYear;
            taken = text(year, haveYear);
            if (first) {
                fields.year = common::FirstFourDigits(year);
            }
        } else if (id == "TDRC" || id == "TYER" || id == "TRDC" || id == "COMM") {
            if (id != "COMM") {
                // The other version's date, or the old misspelling of it: TagLib renames them.
                return std::nullopt;
            }
            // Encoding, language, description, text: the first without a description wins.
            if (flagged || frameSize < 5) {
                return std::nullopt;
            }
            const char encoding = payload[0];
            const std::string_view rest = payload.substr(4);
            const std::size_t unit = encoding == 1 || encoding == 2 ? 2 : 1;
            std::size_t end = 0;
            while (end + unit <= rest.size() && rest.substr(end, unit) != std::string(unit, '\0')) {
                end += unit;
            }
            if (end + unit >= rest.size()) {
                return std::nullopt; // no text after the description: TagLib drops both
            }
            const auto description = Decode(encoding, rest.substr(0, end), codePage, false);
            const auto comment = Decode(encoding, rest.substr(end + unit), codePage, false);
            if (!description || !comment) {
                return std::nullopt;
            }
            if (!haveComment || (description->empty() && !commentWithoutDescription)) {
                fields.comment = *comment;
                haveComment = true;
                commentWithoutDescription = description->empty();
            }
        }
        if (!taken) {
            return std::nullopt;
        }
        pos = start + frameSize;
    }
    return fields;
}

} // namespace tagsource::Id3v2Frames
