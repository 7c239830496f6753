#pragma once

#include "tagsource/ExtendedTag.h"

#include "common/CodePage.h"
#include "common/File_IO.h"
#include "common/TagSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tagsource {

// Everything a file holds for a reader that looks past ID3v1: its last bytes, where the ID3v1
// and APEv2 tags lie, and the ID3v2 tag at its start.
struct FileTags {
    // An APEv2 footer before an ID3v1 tag ends this far from the end of the file.
    static constexpr std::size_t kTailBytes = 160;

    // Read or Short when the file was read (Short: it holds no ID3v2 tag and fewer bytes than
    // the tail); the other statuses as ReadTail gives them, with nothing read.
    common::TailResult read;
    std::uint64_t size = 0;
    std::string tail; // the file's last kTailBytes bytes, or all of a shorter file
    ExtendedTag id3v2;
    ExtendedTag ape; // read only where there is no ID3v2 tag
    // An APEv2 footer ends the file, so a "TAG" in its last bytes (its own "APETAGEX" among
    // them) is no ID3v1 tag.
    bool apeAtEnd = false;

    // The last `count` bytes (at most kTailBytes), nothing when the file is shorter.
    [[nodiscard]] std::optional<std::string_view> Last(std::size_t count) const {
        if (tail.size() < count) {
            return std::nullopt;
        }
        return std::string_view(tail).substr(tail.size() - count);
    }
    // The last `count` bytes where an ID3v1 tag may stand: nothing when the file is shorter or
    // ends in an APEv2 footer.
    [[nodiscard]] std::optional<std::string_view> Id3v1Tail(std::size_t count) const {
        return apeAtEnd ? std::nullopt : Last(count);
    }
    // The fields of the tag `source` prefers, given whether the file has an ID3v1 tag; nullptr
    // when its ID3v1 tag wins or it has no tag.
    [[nodiscard]] const common::TagFields* Preferred(common::TagSource source, bool hasId3v1) const;
    // Why the tags could not be read whole; empty when they could.
    [[nodiscard]] const std::string& Problem() const {
        return id3v2.problem.empty() ? ape.problem : id3v2.problem;
    }
};

// Opens `name` relative to `dirFd` (AT_FDCWD for a path) without blocking and only when it is
// a regular file, reads its start as far as an ID3v2 header says and its tail, and closes it.
[[nodiscard]] FileTags ReadFileTags(int dirFd, const char* name, common::CodePage codePage);

// Whether the regular file at `path` starts with an ID3v2 header; its first ten bytes only.
[[nodiscard]] bool HasId3v2Header(const std::string& path);

} // namespace tagsource
