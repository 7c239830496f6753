#include "common/CodePage.h"

#include "common/CommandLineText.h"
#include "common/Cp1252.h"
#include "common/PrintableText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace common {
namespace {

struct PageInfo {
    std::string_view name;
    std::string_view caption;
    std::string_view script;
    const char* iconvName; // nullptr: no iconv converter is used
    // Other spellings a user may know the page by, blank-separated: iconv's names and the
    // usual aliases. Case, "-", "_" and blanks never matter (see Folded).
    std::string_view aliases;
};

// Indexed by CodePage::Id. Shift-JIS is read as CP932, the form Windows writes: glibc's
// SHIFT_JIS would turn every "\" and "~" of a tag into a yen sign and an overline. For the
// same reason Big5 is CP950, and Korean is CP949, which holds EUC-KR and the other syllables.
constexpr std::array<PageInfo, 16> kPages = {{
    {"windows-1250", "Windows-1250", TrNoop("Central European"), "CP1250", "cp1250 ms-ee"},
    {"windows-1251", "Windows-1251", TrNoop("Cyrillic"), "CP1251", "cp1251 ms-cyrl"},
    {"windows-1252", "Windows-1252", TrNoop("Western European"), nullptr, "cp1252 ms-ansi"},
    {"windows-1253", "Windows-1253", TrNoop("Greek"), "CP1253", "cp1253 ms-greek"},
    {"windows-1254", "Windows-1254", TrNoop("Turkish"), "CP1254", "cp1254 ms-turk"},
    {"windows-1257", "Windows-1257", TrNoop("Baltic"), "CP1257", "cp1257 winbaltrim"},
    {"iso-8859-1", "ISO-8859-1", TrNoop("Western European"), "ISO-8859-1",
     "latin1 l1 cp819 iso-ir-100"},
    {"iso-8859-2", "ISO-8859-2", TrNoop("Central European"), "ISO-8859-2", "latin2 l2 iso-ir-101"},
    {"iso-8859-5", "ISO-8859-5", TrNoop("Cyrillic"), "ISO-8859-5", "cyrillic iso-ir-144"},
    {"iso-8859-7", "ISO-8859-7", TrNoop("Greek"), "ISO-8859-7", "greek elot_928 iso-ir-126"},
    {"iso-8859-15", "ISO-8859-15", TrNoop("Western European with the euro"), "ISO-8859-15",
     "latin9 latin0 iso-ir-203"},
    {"koi8-r", "KOI8-R", TrNoop("Russian"), "KOI8-R", "koi8r"},
    {"shift-jis", "Shift-JIS", TrNoop("Japanese"), "CP932",
     "shift_jis sjis cp932 ms_kanji windows-31j"},
    {"gbk", "GBK", TrNoop("Simplified Chinese"), "GBK", "cp936 windows-936 gb2312 euc-cn"},
    {"cp949", "CP949", TrNoop("Korean"), "CP949", "uhc windows-949 euc-kr ks_c_5601-1987"},
    {"big5", "Big5", TrNoop("Traditional Chinese"), "CP950", "cp950 windows-950 cn-big5"},
}};

constexpr std::array<CodePage, kPages.size()* 2> kAll = [] {
    std::array<CodePage, kPages.size() * 2> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = CodePage(static_cast<CodePage::Id>(i % kPages.size()), i >= kPages.size());
    }
    return all;
}();

constexpr std::string_view kUtf8ElseName = "utf-8-else-";
constexpr std::string_view kUtf8ElseCaption = "UTF-8, else ";
// What "UTF-8, else Windows-1252" was called when it was the only such page: settings keep it.
constexpr std::string_view kUtf8ElseWindows1252Aliases = "utf-8 utf8";

struct Utf8ElseNames {
    std::array<std::string, kPages.size()> names;
    std::array<std::string, kPages.size()> captions;
};

const Utf8ElseNames& Utf8Else() {
    static const Utf8ElseNames names = [] {
        Utf8ElseNames built;
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            built.names[i] = std::string(kUtf8ElseName) + std::string(kPages[i].name);
            built.captions[i] = std::string(kUtf8ElseCaption) + std::string(kPages[i].caption);
        }
        return built;
    }();
    return names;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

const PageInfo& InfoOf(CodePage::Id id) {
    return kPages[static_cast<std::size_t>(id)];
}

// The length of the valid UTF-8 character at `pos`, or 0 for a malformed one.
std::size_t Utf8CharLength(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t ch = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        ch = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        ch = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        ch = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (s.size() - pos < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        ch = (ch << 6) | (next & 0x3Fu);
    }
    if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Valid UTF-8 that holds at least one multi-byte character: text no single-byte page would
// plausibly produce.
bool IsMultiByteUtf8(std::string_view s) {
    bool multiByte = false;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t length = Utf8CharLength(s, pos);
        if (length == 0) {
            return false;
        }
        multiByte = multiByte || length > 1;
        pos += length;
    }
    return multiByte;
}

// UTF-8 cut to at most `limit` bytes at a character boundary; malformed bytes become "?".
std::string CutUtf8(std::string_view utf8, std::size_t limit) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = Utf8CharLength(utf8, pos);
        const std::string_view piece = length == 0 ? "?" : utf8.substr(pos, length);
        if (out.size() + piece.size() > limit) {
            break;
        }
        out += piece;
        pos += length == 0 ? 1 : length;
    }
    return out;
}

// iconv descriptors are costly to open and not safe to share between threads, so each thread
// keeps its own, opened on first use.
class Converters {
public:
    enum class Direction { ToUtf8, FromUtf8 };

    Converters() { m_handles.fill(kUnopened); }
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        for (iconv_t handle : m_handles) {
            if (handle != kUnopened && handle != kFailed) {
                iconv_close(handle);
            }
        }
    }

    // Nothing when the system cannot convert the page.
    std::optional<iconv_t> Get(CodePage::Id id, Direction direction) {
        const std::size_t slot =
            static_cast<std::size_t>(id) * 2 + (direction == Direction::FromUtf8 ? 1 : 0);
        iconv_t& handle = m_handles[slot];
        if (handle == kUnopened) {
            const char* page = InfoOf(id).iconvName;
            handle = direction == Direction::ToUtf8 ? iconv_open("UTF-8", page)
                                                    : iconv_open(page, "UTF-8");
            if (handle == kFailed) {
                return std::nullopt;
            }
        }
        if (handle == kFailed) {
            return std::nullopt;
        }
        // Back to the initial shift state, whatever the last conversion left.
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        return handle;
    }

private:
    // iconv_open's documented failure value.
    static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
    static inline const iconv_t kUnopened = nullptr;

    std::array<iconv_t, kPages.size() * 2> m_handles{};
};

Converters& ThreadConverters() {
    thread_local Converters converters;
    return converters;
}

// Without a converter: ASCII stays, every other byte is unknown.
std::string DecodeAsciiOnly(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out.push_back(c);
        } else {
            out += kReplacement;
        }
    }
    return out;
}

std::string DecodeWith(iconv_t handle, std::string_view bytes) {
    std::string out(bytes.size() * 3 + 8, '\0');
    std::size_t used = 0;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        if (out.size() - used < 16) {
            out.resize(out.size() * 2);
        }
        char* outPtr = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t done = iconv(handle, &in, &inLeft, &outPtr, &outLeft);
        used = out.size() - outLeft;
        if (done != static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            continue;
        }
        // EILSEQ or EINVAL: an undefined byte or a sequence broken off; step over one byte.
        if (out.size() - used < kReplacement.size()) {
            out.resize(out.size() * 2);
        }
        out.replace(used, kReplacement.size(), kReplacement);
        used += kReplacement.size();
        ++in;
        --inLeft;
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

// One character's bytes in the page, or nothing when the page lacks it.
std::optional<std::string> EncodeChar(iconv_t handle, std::string_view ch) {
    std::array<char, 16> buffer{};
    char* in = const_cast<char*>(ch.data());
    std::size_t inLeft = ch.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(handle, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        iconv(handle, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    return std::string(buffer.data(), buffer.size() - outLeft);
}

std::string EncodeWith(std::optional<iconv_t> handle, std::string_view utf8, std::size_t limit) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = Utf8CharLength(utf8, pos);
        std::string piece = "?";
        if (length == 1) {
            piece = std::string(1, utf8[pos]);
        } else if (length > 1 && handle) {
            piece = EncodeChar(*handle, utf8.substr(pos, length)).value_or("?");
        }
        if (out.size() + piece.size() > limit) {
            break;
        }
        out += piece;
        pos += length == 0 ? 1 : length;
    }
    return out;
}

// A name as compared: lower-case letters and digits only, so "Shift_JIS", "shift-jis" and
// "SHIFT JIS" are one name, as they are to iconv.
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            folded.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            folded.push_back(c);
        }
    }
    return folded;
}

// Blank-separated aliases, one at a time.
template <typename Visit>
void ForEachAlias(std::string_view aliases, Visit visit) {
    std::string_view rest = aliases;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        visit(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
}

bool Names(const PageInfo& info, const std::string& folded) {
    bool found = Folded(info.name) == folded || Folded(info.caption) == folded;
    ForEachAlias(info.aliases,
                 [&](std::string_view alias) { found = found || Folded(alias) == folded; });
    return found;
}

} // namespace

std::span<const CodePage> CodePage::All() {
    return kAll;
}

std::optional<CodePage> CodePage::FromName(std::string_view name) {
    const std::string folded = Folded(name);
    if (folded.empty()) {
        return std::nullopt;
    }
    // "utf-8-else-" before any spelling of a page, as in "UTF-8, else CP1251".
    const std::string utf8Else = Folded(kUtf8ElseName);
    const bool utf8First = folded.starts_with(utf8Else) && folded.size() > utf8Else.size();
    const std::string page = utf8First ? folded.substr(utf8Else.size()) : folded;
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        if (Names(kPages[i], page)) {
            return CodePage(static_cast<Id>(i), utf8First);
        }
    }
    bool old = false;
    ForEachAlias(kUtf8ElseWindows1252Aliases,
                 [&](std::string_view alias) { old = old || Folded(alias) == folded; });
    return old ? std::optional(CodePage(Id::Windows1252, true)) : std::nullopt;
}

std::string CodePage::NameList() {
    std::size_t width = 0;
    for (const CodePage page : kAll) {
        width = std::max(width, page.Name().size());
    }
    std::string list;
    for (const CodePage page : kAll) {
        std::string line(page.Name());
        line.resize(width + 2, ' ');
        line += page.Caption();
        if (!page.Script().empty()) {
            line += " (";
            line += Tr(page.Script());
            line += ')';
        }
        if (page == CodePage()) {
            line += Tr(", the default");
        }
        const char* separator = Tr("; also ");
        const std::string_view aliases = !page.m_utf8First ? InfoOf(page.m_id).aliases
                                         : page.m_id == Id::Windows1252
                                             ? kUtf8ElseWindows1252Aliases
                                             : std::string_view();
        ForEachAlias(aliases, [&](std::string_view alias) {
            line += separator;
            line += alias;
            separator = ", ";
        });
        list += line + '\n';
    }
    return list;
}

std::string CodePage::UnknownName(std::string_view name) {
    // The name is the user's, echoed to a terminal: no control character of it gets there.
    return Tr("unknown code page ") + WithoutControls(name) + Tr("; the names are:\n") + NameList();
}

std::string_view CodePage::Name() const {
    return m_utf8First ? Utf8Else().names[static_cast<std::size_t>(m_id)] : InfoOf(m_id).name;
}

std::string_view CodePage::Caption() const {
    return m_utf8First ? Utf8Else().captions[static_cast<std::size_t>(m_id)] : InfoOf(m_id).caption;
}

std::string_view CodePage::Script() const {
    return InfoOf(m_id).script;
}

bool CodePage::IsAvailable() const {
    if (InfoOf(m_id).iconvName == nullptr) {
        return true;
    }
    auto& converters = ThreadConverters();
    return converters.Get(m_id, Converters::Direction::ToUtf8).has_value() &&
           converters.Get(m_id, Converters::Direction::FromUtf8).has_value();
}

std::string CodePage::Decode(std::string_view bytes) const {
    if (m_utf8First && IsMultiByteUtf8(bytes)) {
        return std::string(bytes);
    }
    if (m_id == Id::Windows1252) {
        return Cp1252ToUtf8(bytes);
    }
    const auto handle = ThreadConverters().Get(m_id, Converters::Direction::ToUtf8);
    return handle ? DecodeWith(*handle, bytes) : DecodeAsciiOnly(bytes);
}

std::string CodePage::Encode(std::string_view utf8, std::size_t limit) const {
    if (m_utf8First) {
        // UTF-8, the page's first choice: what it writes reads back as written.
        return CutUtf8(utf8, limit);
    }
    if (m_id == Id::Windows1252) {
        // One byte per character, so the cut never splits one.
        return Utf8ToCp1252(utf8).substr(0, limit);
    }
    return EncodeWith(ThreadConverters().Get(m_id, Converters::Direction::FromUtf8), utf8, limit);
}

} // namespace common
