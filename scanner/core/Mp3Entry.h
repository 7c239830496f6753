#pragma once

#include "common/CodePage.h"
#include "common/File_IO.h"
#include "common/TagFields.h"
#include "common/TagLayout.h"
#include "common/TagSource.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class LineTemplate;

// One MP3 file of a scan: where it lies, the last 128 bytes of it and where its tag starts there.
// A run reuses one object per thread for every file.
class Mp3Entry {
public:
    // Reads the file's last 128 bytes. `dirPath` ends in '/'. With a descriptor of that
    // directory the file is opened relative to it, which spares the kernel the walk down the path.
    // A file that cannot be opened or read, or holds fewer than 128 bytes, has no tag.
    void ReadTag(std::string_view dirPath, std::string_view fileName, int dirFd = -1,
                 std::optional<common::EntryType> listed = std::nullopt);

    // The same when the user looks past ID3v1: the file is read at its start for an ID3v2 tag
    // as well, and the fields come from the tag `source` prefers. "ID3v1 only" reads as above.
    // ID3v2 frames in ISO-8859-1 are read in `codePage`.
    void ReadTag(std::string_view dirPath, std::string_view fileName, int dirFd,
                 std::optional<common::EntryType> listed, common::TagSource source,
                 common::CodePage codePage);

    // The same from bytes already read: the file's last 128 bytes, or nothing for a file
    // without them.
    void SetTail(std::string_view dirPath, std::string_view fileName,
                 std::optional<std::string_view> last128);

    // Appends the database line, "\r\n" included, to `out` (UTF-8); the tag's text is read in
    // `codePage`.
    void FormatLine(const LineTemplate& lineTemplate, bool useQuotes, std::string& out,
                    common::CodePage codePage = {}) const;

    [[nodiscard]] bool HasTag() const { return m_hasTag || m_useFields; }
    // Why the file's ID3v2 or APEv2 tag could not be read whole; empty when it could.
    [[nodiscard]] const std::string& TagProblem() const { return m_problem; }
    // How the last ReadTag went: Read or Short are a file as it should be.
    [[nodiscard]] const common::TailResult& LastRead() const { return m_read; }
    [[nodiscard]] bool Unreadable() const {
        return m_read.status != common::TailStatus::Read &&
               m_read.status != common::TailStatus::Short;
    }
    [[nodiscard]] std::size_t TagStart() const { return m_tagStart; }
    [[nodiscard]] const std::string& FullPath() const { return m_fullPath; }

private:
    void SetNames(std::string_view dirPath, std::string_view fileName);
    void FindTag();
    void AppendField(char code, common::CodePage codePage, std::string& out) const;

    std::string m_fullPath;
    std::string m_dirPath;
    std::string m_fileName;
    // The file's last 128 bytes and a NUL, which ends the marker search of a record without one.
    std::array<char, common::TagLayout::kRecordSize + 1> m_tagBytes{};
    std::size_t m_tagStart = 0;
    bool m_hasTag = false;
    common::TailResult m_read;
    // An ID3v2 or APEv2 tag's fields, which the line takes in place of the record's.
    common::TagFields m_fields;
    bool m_useFields = false;
    std::string m_problem;
};
