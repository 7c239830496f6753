// Any bytes as a file name: the player's text for them turns back into the same bytes, and the
// file:// URI it sends for them names the same path again.
#include "FuzzCheck.h"

#include "player/core/paths/PathBytes.h"

#include <QUrl>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = '/' + QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = PathFromBytes(bytes);
    FUZZ_CHECK(PathToBytes(path) == bytes);
    FUZZ_CHECK(PathIsUtf8(path) == (QString::fromUtf8(bytes).toUtf8() == bytes));
    FUZZ_CHECK(PathHoldsNul(path) == bytes.contains('\0'));

    const QByteArray uri = FileUriFromPath(path);
    for (const char c : uri) {
        FUZZ_CHECK(c > 0x20 && c < 0x7F);
    }
    FUZZ_CHECK(PathFromFileUri(QUrl(QString::fromLatin1(uri))) == std::optional(path));
    return 0;
}
