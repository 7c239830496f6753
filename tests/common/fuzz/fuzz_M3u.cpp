// The M3U reader on any bytes: every entry an absolute, clean path; and what the player writes
// from those entries, in either form, reads back as the same paths and lengths.
#include "FuzzCheck.h"

#include "player/playlist/M3uFile.h"

#include <QDir>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

const QString kFolder = u"/music/lists"_s;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the encoding the file is read in.
    const bool utf8 = (data[0] & 1) != 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const auto encoding = utf8 ? M3uFile::Encoding::Utf8 : M3uFile::Encoding::Utf8OrWindows1252;
    const M3uFile::Contents contents = M3uFile::Parse(bytes, kFolder, encoding);
    for (const M3uEntry& entry : contents.entries) {
        FUZZ_CHECK(entry.path.startsWith(u'/'));
        FUZZ_CHECK(QDir::cleanPath(entry.path) == entry.path);
    }

    const auto form = utf8 ? M3uFile::Form::Utf8 : M3uFile::Form::RawBytes;
    const QByteArray written = M3uFile::Format(contents.entries, form);
    const M3uFile::Contents again = M3uFile::Parse(written, u"/elsewhere"_s, encoding);
    FUZZ_CHECK(again.refused.isEmpty());
    FUZZ_CHECK(again.entries.size() == contents.entries.size());
    for (qsizetype i = 0; i < again.entries.size(); ++i) {
        FUZZ_CHECK(again.entries[i].path == contents.entries[i].path);
        FUZZ_CHECK(again.entries[i].length == contents.entries[i].length);
    }
    if (form == M3uFile::Form::Utf8) {
        FUZZ_CHECK(QString::fromUtf8(written).toUtf8() == written);
    }
    return 0;
}
