#include "tagsource/Id3v2Tag.h"

#include "tagsource/Id3v2Frames.h"
#include "tagsource/MemoryFile.h"

#include "common/CommandLineText.h"

#include <taglib/commentsframe.h>
#include <taglib/id3v2synchdata.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tagsource::Id3v2Tag {
namespace {

constexpr unsigned char kUnsynchronised = 0x80;
constexpr unsigned char kExtendedHeader = 0x40;
constexpr unsigned char kFooterPresent = 0x10;

std::uint32_t Byte(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// Seven bits of each of four bytes, as ID3v2 stores its sizes.
std::uint32_t SynchSafe(std::string_view bytes) {
    return Byte(bytes, 0) << 21U | Byte(bytes, 1) << 14U | Byte(bytes, 2) << 7U | Byte(bytes, 3);
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value = value << 8U | Byte(bytes, i);
    }
    return value;
}

std::string FrameName(std::string_view id) {
    std::string name;
    for (const char c : id) {
        name.push_back((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '?');
    }
    return name;
}

// TagLib stops at a frame that does not fit and keeps the ones before it without a word; this
// walk over the frame headers says which frame it was.
std::string FrameProblem(std::string_view tag) {
    const auto major = Byte(tag, 3);
    const auto flags = Byte(tag, 5);
    std::string body(tag.substr(kHeaderSize, SynchSafe(tag.substr(6, 4))));
    if ((flags & kUnsynchronised) != 0 && major <= 3) {
        const auto decoded = TagLib::ID3v2::SynchData::decode(
            TagLib::ByteVector(body.data(), unsigned(body.size())));
        body.assign(decoded.data(), decoded.size());
    }
    const std::string_view frames(body);
    std::size_t pos = 0;
    if ((flags & kExtendedHeader) != 0 && major >= 3 && frames.size() >= 4) {
        pos = major == 3 ? BigEndian(frames.substr(0, 4)) + 4 : SynchSafe(frames.substr(0, 4));
        if (pos > frames.size()) {
            return common::Tr("the ID3v2 extended header runs past the end of the tag");
        }
    }
    const std::size_t idSize = major == 2 ? 3 : 4;
    const std::size_t headerSize = major == 2 ? 6 : 10;
    while (pos + headerSize <= frames.size() && frames[pos] != '\0') {
        const std::string_view sizeBytes = frames.substr(pos + idSize, idSize);
        const std::size_t room = frames.size() - pos - headerSize;
        std::size_t size = major == 4 ? SynchSafe(sizeBytes) : BigEndian(sizeBytes);
        // Some writers of 2.4 tags kept the plain sizes of 2.3; TagLib reads those too.
        if (size > room && major == 4) {
            size = BigEndian(sizeBytes);
        }
        if (size > room) {
            return common::Tr("the ID3v2 frame ") + FrameName(frames.substr(pos, idSize)) +
                   common::Tr(" runs past the end of the tag");
        }
        pos += headerSize + size;
    }
    return {};
}

// TagLib keeps a frame's encoding byte as it found it, also one that names no encoding: it is
// read as a number, since an enumeration may not be loaded with a value outside its own.
template <typename Frame>
bool IsLatin1(const Frame& frame) {
    const TagLib::String::Type encoding = frame.textEncoding();
    int raw = 0;
    static_assert(sizeof raw == sizeof encoding);
    std::memcpy(&raw, &encoding, sizeof raw);
    return raw == TagLib::String::Latin1;
}

std::string Utf8(const TagLib::String& text, bool latin1, common::CodePage codePage) {
    if (!latin1) {
        return text.to8Bit(true);
    }
    // Read as Latin-1, each character is one byte of the frame again.
    const std::string bytes = text.to8Bit(false);
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? bytes : codePage.Decode(bytes);
}

std::string TextFrame(const TagLib::ID3v2::Tag& tag, const char* id, common::CodePage codePage) {
    const auto& frames = tag.frameListMap();
    const auto found = frames.find(id);
    if (found == frames.end() || found->second.isEmpty()) {
        return {};
    }
    const TagLib::ID3v2::Frame* frame = found->second.front();
    const auto* text = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frame);
    return text != nullptr ? Utf8(text->toString(), IsLatin1(*text), codePage)
                           : frame->toString().to8Bit(true);
}

// The first comment with an empty description, else the first of all.
std::string Comment(const TagLib::ID3v2::Tag& tag, common::CodePage codePage) {
    const auto& frames = tag.frameListMap();
    const auto found = frames.find("COMM");
    if (found == frames.end()) {
        return {};
    }
    const TagLib::ID3v2::CommentsFrame* chosen = nullptr;
    for (const TagLib::ID3v2::Frame* frame : found->second) {
        const auto* comment = dynamic_cast<const TagLib::ID3v2::CommentsFrame*>(frame);
        if (comment == nullptr) {
            continue;
        }
        if (chosen == nullptr ||
            (comment->description().isEmpty() && !chosen->description().isEmpty())) {
            chosen = comment;
        }
    }
    return chosen != nullptr ? Utf8(chosen->text(), IsLatin1(*chosen), codePage) : std::string();
}

} // namespace

Header ReadHeader(std::string_view head) {
    Header header;
    if (!head.starts_with("ID3")) {
        return header;
    }
    header.present = true;
    if (head.size() < kHeaderSize) {
        header.problem = common::Tr("the ID3v2 header is cut short by the end of the file");
        return header;
    }
    const auto major = Byte(head, 3);
    if (major < 2 || major > 4) {
        header.problem =
            "ID3v2." + std::to_string(major) + common::Tr(" is no version this reader knows");
        return header;
    }
    const std::string_view size = head.substr(6, 4);
    if (Byte(head, 4) == 0xFF ||
        std::any_of(size.begin(), size.end(), [](char c) { return (c & 0x80) != 0; })) {
        header.problem = common::Tr("the ID3v2 header is damaged");
        return header;
    }
    header.total = kHeaderSize + SynchSafe(size);
    if (major == 4 && (Byte(head, 5) & kFooterPresent) != 0) {
        header.total += kHeaderSize;
    }
    return header;
}

namespace {

bool Found(const common::TagFields& f) {
    return !(f.artist.empty() && f.title.empty() && f.album.empty() && f.year.empty() &&
             f.comment.empty());
}

} // namespace

ExtendedTag Parse(std::string_view tag, common::CodePage codePage) {
    if (auto plain = Id3v2Frames::ReadPlain(tag, codePage)) {
        ExtendedTag result;
        result.found = Found(*plain);
        result.fields = std::move(*plain);
        return result;
    }
    return ParseWithTagLib(tag, codePage);
}

ExtendedTag ParseWithTagLib(std::string_view tag, common::CodePage codePage) {
    ExtendedTag result;
    const Header header = ReadHeader(tag);
    if (header.total == 0) {
        result.problem = header.problem;
        return result;
    }
    if (tag.size() < header.total) {
        result.problem = common::Tr("the ID3v2 tag runs past the end of the file");
    }
    // TagLib reads the frames there are; nothing is made up for the bytes that are missing, so
    // a header that claims 256 MiB costs no more than the bytes read.
    const std::string_view whole = tag.substr(0, header.total);
    MemoryFile file(whole);
    const TagLib::ID3v2::Tag parsed(&file, 0);
    if (result.problem.empty()) {
        result.problem = FrameProblem(whole);
    }
    auto& f = result.fields;
    f.artist = TextFrame(parsed, "TPE1", codePage);
    f.title = TextFrame(parsed, "TIT2", codePage);
    f.album = TextFrame(parsed, "TALB", codePage);
    // TagLib turns 2.3's TYER and 2.2's TYE into 2.4's recording time.
    f.year = common::FirstFourDigits(TextFrame(parsed, "TDRC", codePage));
    if (f.year.empty()) {
        f.year = common::FirstFourDigits(TextFrame(parsed, "TYER", codePage));
    }
    f.comment = Comment(parsed, codePage);
    result.found = Found(f);
    return result;
}

} // namespace tagsource::Id3v2Tag
