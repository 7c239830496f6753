/*
 * Turns journal events into lines of text and cuts such lines back into fields. Escape leaves no
 * raw tab or line feed in a field, so SplitLine can cut at the tabs first and unescape each piece
 * afterwards; the other order would split names that hold a tab. The functions that build lines
 * end them with a line feed, while SplitLine expects it removed. Nothing here keeps state.
 */
#include "renamer/core/JournalFormat.h"

#include <initializer_list>

namespace quillet::JournalFormat {
namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

// The byte must be unsigned: as a signed char, bytes from 0x80 up would be negative and UTF-8
// names would be escaped.
bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '%';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The tab depends on the line being non-empty, so the first field must not be empty. Later ones
// may be: "R", "", "x" gives "R", two tabs and "x". Fields must arrive escaped.
std::string Joined(std::initializer_list<std::string_view> fields) {
    std::string line;
    for (const std::string_view field : fields) {
        if (!line.empty()) {
            line += '\t';
        }
        line += field;
    }
    line += '\n';
    return line;
}

} // namespace

// A name of "a", a tab, "b%" becomes "a%09b%25": the tab is 0x09, whose upper half is 0 and lower
// half 9.
std::string Escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte != '%') {
            // Only a damaged or foreign line holds such a byte raw, since Escape never writes one.
            if (NeedsEscape(byte)) {
                return std::nullopt;
            }
            out += text[i];
            continue;
        }
        // The percent sign and two digits must remain: in "ab%4" only 2 characters are left at
        // index 2, so it is broken.
        if (text.size() - i < 3) {
            return std::nullopt;
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        // The loop's own step passes the third character.
        i += 2;
    }
    return out;
}

std::string HeaderLine(std::int64_t time, std::string_view runDirectory) {
    // The temporaries behind the views live until the end of this statement, and Joined has copied
    // them by then.
    return Joined({kMagic, kVersion, std::to_string(time), Escape(runDirectory)});
}

std::string RenameLine(std::string_view directory, std::string_view oldName,
                       std::string_view newName) {
    return Joined({"R", Escape(directory), Escape(oldName), Escape(newName)});
}

std::string RefusedLine(std::size_t entry) {
    return Joined({"F", std::to_string(entry)});
}

std::string UndoneLine(std::size_t entry) {
    return Joined({"U", std::to_string(entry)});
}

std::string LeftAloneLine(std::size_t entry, std::string_view reason) {
    return Joined({"L", std::to_string(entry), Escape(reason)});
}

// A line with n tabs gives n + 1 fields, empty ones included, so an empty line gives one empty
// field. One broken field rejects the whole line.
std::optional<std::vector<std::string>> SplitLine(std::string_view line) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        auto field = Unescape(line.substr(0, tab));
        if (!field) {
            return std::nullopt;
        }
        fields.push_back(std::move(*field));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

} // namespace quillet::JournalFormat
