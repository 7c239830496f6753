// The ".pl3" reader on any bytes: entries that fit their records, and a file written from them
// reads back as the same entries.
#include "FuzzCheck.h"

#include "player/core/paths/PathBytes.h"
#include "player/playlist/PlaylistFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QStringList> entries = PlaylistFile::Parse(bytes);
    if (!entries) {
        return 0;
    }
    FUZZ_CHECK(entries->size() <= bytes.size());
    for (const QString& entry : *entries) {
        const QByteArray record = PathToBytes(entry);
        FUZZ_CHECK(!record.endsWith(' ') && !record.startsWith('\0'));
    }
    const std::optional<QByteArray> written = PlaylistFile::Format(*entries);
    if (written) {
        FUZZ_CHECK(PlaylistFile::Parse(*written) == entries);
    }
    return 0;
}
