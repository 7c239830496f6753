#pragma once

#include <taglib/tbytevectorstream.h>
#include <taglib/tfile.h>

#include <string_view>

namespace tagsource {

// TagLib's file does not own its stream: the stream comes first among the bases, so it is made
// before the file and goes after it.
struct MemoryStream {
    explicit MemoryStream(std::string_view bytes);
    TagLib::ByteVectorStream m_bytes;
};

// Bytes already read, as the file TagLib's tag classes read from: the suite opens and reads
// each file itself, once at its start and once at its end, and TagLib only parses.
class MemoryFile : private MemoryStream, public TagLib::File {
public:
    explicit MemoryFile(std::string_view bytes);

    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    [[nodiscard]] TagLib::Tag* tag() const override { return nullptr; }
    [[nodiscard]] TagLib::AudioProperties* audioProperties() const override { return nullptr; }
    bool save() override { return false; }
};

} // namespace tagsource
