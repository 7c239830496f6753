/*
 * Looks for a tag in the last bytes of an MP3 file and turns it into one line of the database.
 * ReadTag or SetTail stores the names and the tail, FindTag notes where the marker begins, and
 * FormatLine then walks the template's pieces and has AppendField fill them in. One object can
 * serve many files: both entry points clear m_hasTag before anything can fail, so FormatLine does
 * not use bytes left from an earlier file.
 */
#include "scanner/Mp3Entry.h"

#include "scanner/LineTemplate.h"

#include "common/Cp1252.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace common::TagLayout;

constexpr std::string_view kLineEnd = "\r\n";

// Tag bytes are Windows-1252; plain ASCII needs no conversion, and most tags are plain ASCII.
void AppendTagText(std::string_view bytes, std::string& out) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        out.append(bytes);
    } else {
        out.append(common::Cp1252ToUtf8(bytes));
    }
}

} // namespace

void Mp3Entry::SetNames(std::string_view dirPath, std::string_view fileName) {
    m_dirPath.assign(dirPath);
    m_fileName.assign(fileName);
    m_fullPath.assign(dirPath);
    m_fullPath.append(fileName);
}

// A valid dirFd opens the file by its bare name relative to that directory, which spares resolving
// the whole path; a negative one falls back to the full path. On failure the entry simply has no
// tag.
void Mp3Entry::ReadTag(std::string_view dirPath, std::string_view fileName, int dirFd) {
    SetNames(dirPath, fileName);
    m_hasTag = false;
    // Non-blocking: a FIFO that carries an MP3 name must not stop the run.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = dirFd >= 0 ? ::openat(dirFd, m_fileName.c_str(), kFlags)
                              : ::open(m_fullPath.c_str(), kFlags);
    if (fd < 0) {
        return;
    }
    bool complete = false;
    // The seek fails when the file is shorter than the record, and also on a FIFO, so both count
    // as untagged.
    if (::lseek(fd, -static_cast<off_t>(kRecordSize), SEEK_END) >= 0) {
        complete = ::read(fd, m_tagBytes.data(), kRecordSize) == static_cast<ssize_t>(kRecordSize);
    }
    ::close(fd);
    if (complete) {
        // The byte after the record ends the string for the strstr in FindTag.
        m_tagBytes[kRecordSize] = '\0';
        FindTag();
    }
}

void Mp3Entry::SetTail(std::string_view dirPath, std::string_view fileName,
                       std::optional<std::string_view> last128) {
    SetNames(dirPath, fileName);
    m_hasTag = false;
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

void Mp3Entry::AppendField(char code, std::string& out) const {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string_view cutBefore = "  ";
    switch (code) {
    case '1':
        offset = kArtistOffset;
        length = kArtistLength;
        break;
    case '2':
        offset = kTitleOffset;
        length = kTitleLength;
        break;
    case '3':
        offset = kAlbumOffset;
        length = kAlbumLength;
        break;
    case '4':
        offset = kYearOffset;
        length = kYearLength;
        cutBefore = " ";
        break;
    case '5':
        offset = kCommentOffset;
        length = kCommentLength;
        break;
    case '6':
        out.append(m_dirPath);
        return;
    case '7':
        out.append(m_fileName);
        return;
    default:
        return;
    }
    const std::string_view record(m_tagBytes.data(), kRecordSize);
    // Offsets count from the marker, not from the start of the record: a marker at byte 10 moves
    // each field 10 bytes on. A field may then begin past the end, and substr shortens one that
    // crosses it.
    const std::size_t start = m_tagStart + offset;
    if (start >= record.size()) {
        return;
    }
    std::string_view field = record.substr(start, length);
    field = field.substr(0, field.find('\0'));
    // Cuts at the padding. "Blue Sky" followed by two or more spaces gives "Blue Sky", while a
    // lone trailing space stays; only the year is cut at a single space. Without a match find
    // returns npos and the whole field is kept.
    field = field.substr(0, field.find(cutBefore));
    AppendTagText(field, out);
}

void Mp3Entry::FormatLine(const LineTemplate& lineTemplate, bool useQuotes,
                          std::string& out) const {
    if (useQuotes) {
        out.push_back('"');
    }
    if (m_hasTag) {
        for (const auto& piece : lineTemplate.pieces()) {
            out.append(piece.literal);
            AppendField(piece.code, out);
        }
    } else {
        // Only names that end in ".mp3" reach a scan, so the cut leaves the name's stem.
        out.append(std::string_view(m_fileName)
                       .substr(0, m_fileName.size() - std::min<std::size_t>(4, m_fileName.size())));
    }
    if (useQuotes) {
        out.push_back('"');
    }
    out.append(kLineEnd);
}
