/*
 * Copies the bytes into a TagLib stream, then gives the file base that stream's address.
 */
#include "tagsource/MemoryFile.h"

namespace tagsource {

MemoryStream::MemoryStream(std::string_view bytes)
    : m_bytes(TagLib::ByteVector(bytes.data(), static_cast<unsigned>(bytes.size()))) {}

MemoryFile::MemoryFile(std::string_view bytes)
    : MemoryStream(bytes)
    , TagLib::File(&m_bytes) {}

} // namespace tagsource
