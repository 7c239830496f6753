#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// The code page of tag text. ID3v1 stores no encoding, so the user says which one the tags of
// a collection were written in. The default is Windows-1252, which goes through Cp1252.h; the
// other pages go through glibc's iconv. Each page also comes as "UTF-8, else PAGE", for a
// collection where some tags were written as UTF-8: a field that is valid UTF-8 with a
// multi-byte character reads as UTF-8, any other in PAGE.
class CodePage {
public:
    // In the order the choices are listed.
    enum class Id : std::uint8_t {
        Windows1250,
        Windows1251,
        Windows1252,
        Windows1253,
        Windows1254,
        Windows1257,
        Iso8859_1,
        Iso8859_2,
        Iso8859_5,
        Iso8859_7,
        Iso8859_15,
        Koi8R,
        ShiftJis,
        Gbk,
        Cp949,
        Big5,
    };

    constexpr CodePage() = default;
    constexpr explicit CodePage(Id id, bool utf8First = false)
        : m_id(id)
        , m_utf8First(utf8First) {}

    // Every page in the order of `Id`, then each of them as "UTF-8, else PAGE".
    [[nodiscard]] static std::span<const CodePage> All();

    // The page of a command-line name, a caption, or one of the usual spellings of either
    // (iconv's names, "cp1251", "sjis", "latin1"), in any letter case.
    [[nodiscard]] static std::optional<CodePage> FromName(std::string_view name);

    // One line per page: its command-line name, then its caption, script and aliases.
    [[nodiscard]] static std::string NameList();

    // What a command line says of a name that names no page: the reason, then every name.
    [[nodiscard]] static std::string UnknownName(std::string_view name);

    // The page itself, or the one a "UTF-8, else PAGE" falls back to.
    [[nodiscard]] constexpr Id GetId() const { return m_id; }
    [[nodiscard]] constexpr bool Utf8First() const { return m_utf8First; }
    // The command-line and settings name, such as "windows-1251" or "utf-8-else-windows-1251".
    [[nodiscard]] std::string_view Name() const;
    // How a menu shows it, such as "Windows-1251" or "UTF-8, else Windows-1251".
    [[nodiscard]] std::string_view Caption() const;
    // The languages it serves, such as "Cyrillic"; empty where the caption says it all.
    [[nodiscard]] std::string_view Script() const;

    // False when the system's converter for the page cannot be opened (missing gconv modules).
    [[nodiscard]] bool IsAvailable() const;

    // Tag bytes as UTF-8. A byte the page leaves undefined, or a broken multi-byte sequence,
    // becomes U+FFFD, one per byte, so nothing that follows is lost.
    [[nodiscard]] std::string Decode(std::string_view bytes) const;

    // UTF-8 as tag bytes, at most `limit` of them. A character the page lacks, and malformed
    // UTF-8, becomes "?"; a character whose bytes would not all fit ends the text, so a
    // multi-byte character is never cut in half. "UTF-8, else PAGE" writes UTF-8.
    [[nodiscard]] std::string Encode(std::string_view utf8, std::size_t limit) const;

    friend constexpr bool operator==(CodePage, CodePage) = default;

private:
    Id m_id = Id::Windows1252;
    bool m_utf8First = false;
};

} // namespace common
