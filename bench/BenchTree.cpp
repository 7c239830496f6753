/*
 * Builds throwaway directory trees of small tagged files for the benchmarks. A TempTree creates
 * its directory on construction and deletes it with everything below on destruction, so a tree
 * that MakeTaggedTree fills under its root lives no longer than that object. Each generated file
 * is an optional ID3v2 tag, filler audio and a closing tag block, both tags built from the same
 * TagRecord.
 */
#include "BenchTree.h"

#include "common/TagRecord.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace bench {

TempTree::TempTree(const std::string& prefix) {
    // mkdtemp replaces the six X in place, so it needs this writable string, which afterwards
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    m_root = pattern;
}

TempTree::~TempTree() {
    // The error_code overload reports failures without throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

namespace {

std::string Id3v2Frame(const char* id, const std::string& text) {
    // Counts the text and its encoding byte but not the ten-byte frame header: "Title 0-0" gives
    // 10, written as 00 00 00 0A.
    const std::size_t size = text.size() + 1;
    std::string frame(id);
    for (int shift = 24; shift >= 0; shift -= 8) {
        frame += char((size >> shift) & 0xFF);
    }
    return frame + std::string(2, '\0') + '\0' + text;
}

std::string Id3v2Tag(const common::TagRecord& tag) {
    const std::string body = Id3v2Frame("TIT2", tag.title) + Id3v2Frame("TPE1", tag.artist) +
                             Id3v2Frame("TALB", tag.album) + Id3v2Frame("TYER", tag.year) +
                             std::string(256, '\0');
    // The explicit length keeps the two NUL bytes, at which a plain C string would end.
    std::string header("ID3\x03\0\0", 6);
    // Unlike the frame sizes, the tag size holds seven bits per byte: a body of 300 bytes becomes
    // 00 00 02 2C.
    for (int shift = 21; shift >= 0; shift -= 7) {
        header += char((body.size() >> shift) & 0x7F);
    }
    return header + body;
}

} // namespace

void MakeTaggedTree(const std::filesystem::path& root, std::size_t dirs, std::size_t filesPerDir,
                    bool id3v2) {
    const std::string audio(1024, '\x55');
    for (std::size_t d = 0; d < dirs; ++d) {
        const auto dir = root / ("Album " + std::to_string(d));
        std::filesystem::create_directories(dir);
        for (std::size_t f = 0; f < filesPerDir; ++f) {
            const common::TagRecord tag{
                .title = "Title " + std::to_string(d) + "-" + std::to_string(f),
                .artist = "Artist " + std::to_string(d),
                .album = "Album " + std::to_string(d),
                .year = "1998",
                .comment = "generated",
            };
            std::ofstream out(dir / ("track" + std::to_string(f) + ".mp3"), std::ios::binary);
            out << (id3v2 ? Id3v2Tag(tag) : std::string()) << audio << common::BuildTagBlock(tag);
        }
    }
}

} // namespace bench
