#include "scanner/core/Mp3Entry.h"

#include "scanner/core/LineTemplate.h"

#include "common/File_IO.h"
#include "common/PrintableText.h"
#include "common/TagPlaceholders.h"

#include "tagsource/FileTags.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace common::TagLayout;

constexpr std::string_view kLineEnd = "\r\n";

// A control character would break the line it stands in (a line feed splits it in two).
bool IsControl(char c) {
    return common::IsControl(static_cast<unsigned char>(c));
}

// U+0085, U+2028 and U+2029 end a line for readers of Unicode text: they are "?" as well.
void AppendWithoutControls(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::size_t lineBreak =
            c == '\xC2' || c == '\xE2' ? common::LineBreakLength(text.substr(i)) : 0;
        out.push_back(IsControl(c) || lineBreak > 0 ? '?' : c);
        i += lineBreak > 0 ? lineBreak - 1 : 0;
    }
}

// The one conversion of tag bytes into line text, in the code page the user chose. Plain ASCII
// is the same in every page and needs no conversion, and most tags are plain ASCII.
void AppendTagText(std::string_view bytes, common::CodePage codePage, std::string& out) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && !IsControl(c);
    });
    if (ascii) {
        out.append(bytes);
    } else {
        AppendWithoutControls(codePage.Decode(bytes), out);
    }
}

// Path and file names are the file system's bytes, written as they are but for controls.
void AppendNameText(std::string_view bytes, std::string& out) {
    AppendWithoutControls(bytes, out);
}

} // namespace

void Mp3Entry::SetNames(std::string_view dirPath, std::string_view fileName) {
    m_dirPath.assign(dirPath);
    m_fileName.assign(fileName);
    m_fullPath.assign(dirPath);
    m_fullPath.append(fileName);
}

void Mp3Entry::ReadTag(std::string_view dirPath, std::string_view fileName, int dirFd,
                       std::optional<common::EntryType> listed) {
    SetNames(dirPath, fileName);
    m_hasTag = false;
    m_useFields = false;
    m_problem.clear();
    // A FIFO that carries an MP3 name must not stop the run: the reader never blocks.
    m_read = common::ReadTail(dirFd >= 0 ? dirFd : AT_FDCWD,
                              dirFd >= 0 ? m_fileName.c_str() : m_fullPath.c_str(),
                              std::span<char>(m_tagBytes.data(), kRecordSize), listed);
    if (m_read.status == common::TailStatus::Read) {
        m_tagBytes[kRecordSize] = '\0';
        FindTag();
    }
}

void Mp3Entry::ReadTag(std::string_view dirPath, std::string_view fileName, int dirFd,
                       std::optional<common::EntryType> listed, common::TagSource source,
                       common::CodePage codePage) {
    if (source == common::TagSource::Id3v1Only) {
        ReadTag(dirPath, fileName, dirFd, listed);
        return;
    }
    SetNames(dirPath, fileName);
    m_hasTag = false;
    m_useFields = false;
    const tagsource::FileTags tags =
        tagsource::ReadFileTags(dirFd >= 0 ? dirFd : AT_FDCWD,
                                dirFd >= 0 ? m_fileName.c_str() : m_fullPath.c_str(), codePage);
    m_read = tags.read;
    m_problem = tags.Problem();
    if (const auto last128 = tags.Id3v1Tail(kRecordSize)) {
        std::copy(last128->begin(), last128->end(), m_tagBytes.begin());
        m_tagBytes[kRecordSize] = '\0';
        FindTag();
    }
    if (const common::TagFields* preferred = tags.Preferred(source, m_hasTag)) {
        m_fields = *preferred;
        m_useFields = true;
    }
}

void Mp3Entry::SetTail(std::string_view dirPath, std::string_view fileName,
                       std::optional<std::string_view> last128) {
    SetNames(dirPath, fileName);
    m_hasTag = false;
    m_useFields = false;
    m_problem.clear();
    m_read = {common::TailStatus::Read, 0};
    if (last128 && last128->size() == kRecordSize) {
        std::copy(last128->begin(), last128->end(), m_tagBytes.begin());
        m_tagBytes[kRecordSize] = '\0';
        FindTag();
    }
}

void Mp3Entry::FindTag() {
    // Case-sensitive and not anchored, and it stops at the first NUL: strstr's rules.
    const char* found = std::strstr(m_tagBytes.data(), "TAG");
    m_hasTag = found != nullptr;
    m_tagStart = m_hasTag ? static_cast<std::size_t>(found - m_tagBytes.data()) : 0;
}

void Mp3Entry::AppendField(char code, common::CodePage codePage, std::string& out) const {
    if (!common::IsPlaceholderDigit(code, true)) {
        return;
    }
    const auto placeholder = common::PlaceholderOf(code);
    if (placeholder == common::TagPlaceholder::Path) {
        AppendNameText(m_dirPath, out);
        return;
    }
    if (placeholder == common::TagPlaceholder::File) {
        AppendNameText(m_fileName, out);
        return;
    }
    if (m_useFields) {
        // Unicode already, and used whole; only the controls would break the line.
        AppendWithoutControls(m_fields.Of(placeholder), out);
        return;
    }
    const auto [offset, length] = *common::TagFieldOf(placeholder);
    // Two blanks end a text field, one the year: how other writers pad their tags.
    const std::string_view cutBefore = placeholder == common::TagPlaceholder::Year ? " " : "  ";
    const std::string_view record(m_tagBytes.data(), kRecordSize);
    const std::size_t start = m_tagStart + offset;
    if (start >= record.size()) {
        return;
    }
    std::string_view field = record.substr(start, length);
    field = field.substr(0, field.find('\0'));
    field = field.substr(0, field.find(cutBefore));
    AppendTagText(field, codePage, out);
}

void Mp3Entry::FormatLine(const LineTemplate& lineTemplate, bool useQuotes, std::string& out,
                          common::CodePage codePage) const {
    if (useQuotes) {
        out.push_back('"');
    }
    if (HasTag()) {
        for (const auto& piece : lineTemplate.Pieces()) {
            out.append(piece.literal);
            AppendField(piece.code, codePage, out);
        }
    } else {
        // Only names that end in ".mp3" reach a scan, so the cut leaves the name's stem.
        AppendNameText(
            std::string_view(m_fileName)
                .substr(0, m_fileName.size() - std::min<std::size_t>(4, m_fileName.size())),
            out);
    }
    if (useQuotes) {
        out.push_back('"');
    }
    out.append(kLineEnd);
}
