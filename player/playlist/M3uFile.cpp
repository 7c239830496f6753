/*
 * Turns the bytes of an M3U playlist into entries, and entries back into bytes. Reading takes the
 * lines in order and carries the length and title of the latest "#EXTINF" line over to the next
 * path line, so line order matters. Writing builds the whole text in memory before it goes to a
 * save file. Titles and paths are decoded by separate routes, because a title is text while a path
 * has to lead back to the same bytes on disk.
 */
#include "player/playlist/M3uFile.h"

#include "common/Cp1252.h"
#include "player/core/paths/PathBytes.h"
#include "player/playlist/PlaylistBytes.h"
#include "player/playlist/TrackTags.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";
constexpr QStringView kExtInf = u"#EXTINF:";

bool IsUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

// What a line says as text: its titles, and how a refused line is shown.
QString Text(QByteArrayView line, bool utf8) {
    if (utf8) {
        return QString::fromUtf8(line);
    }
    return QString::fromStdString(
        common::Cp1252ToUtf8(std::string_view(line.data(), static_cast<std::size_t>(line.size()))));
}

// A URI's bytes above ASCII, percent-encoded so that QUrl takes them as bytes, not as text.
QString EncodedUri(QByteArrayView line) {
    QByteArray encoded;
    encoded.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0xE9 becomes "%E9" and a tab becomes "%09". A '%' already in the line passes
        // unchanged, so escapes that are there keep their meaning, and the result is pure ASCII.
        if (byte >= 0x80 || byte < 0x20) {
            encoded += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        } else {
            encoded += c;
        }
    }
    return QString::fromLatin1(encoded);
}

// "123,Artist - Title" or "-1 tvg-id=\"x\",Title": the length is the first number.
void ParseExtInf(QStringView info, int& length, QString& title) {
    const qsizetype comma = info.indexOf(u',');
    const QStringView head = comma < 0 ? info : info.left(comma);
    title = comma < 0 ? QString() : info.mid(comma + 1).trimmed().toString();
    // Without a blank, indexOf gives -1 and left(-1) returns the whole view, so "123" stays "123",
    // while "-1 tvg-id=..." is cut to "-1".
    const QStringView number = head.trimmed().left(head.trimmed().indexOf(u' '));
    bool ok = false;
    const double seconds = number.toDouble(&ok);
    // The bounds are tested before rounding, so the result fits an int: 12.5 becomes 13. A
    // negative number, a NaN or text that is no number gives -1, unknown.
    length = ok && seconds >= 0 && seconds < 1e9 ? static_cast<int>(std::lround(seconds)) : -1;
}

// The local path a line names, or nothing for a URL of another scheme or host. The path is
// the line's bytes, or a URI's decoded bytes, whatever the file's text encoding; only a plain
// line of a ".m3u8" is decoded as UTF-8.
std::optional<QString> LocalPath(QByteArrayView line, const QString& folder,
                                 M3uFile::Encoding encoding) {
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]+://"_s);
    const QString uri = EncodedUri(line);
    if (scheme.match(uri).hasMatch()) {
        const std::optional<QString> path = PathFromFileUri(QUrl(uri));
        return path ? std::optional(QDir::cleanPath(*path)) : std::nullopt;
    }
    // ":name" would be one of Qt's resources to every file class.
    if (line.startsWith(':')) {
        return std::nullopt;
    }
    const QString path = encoding == M3uFile::Encoding::Utf8 ? QString::fromUtf8(line)
                                                             : PathFromBytes(line.toByteArray());
    // With the folder "/music/lists", "../a.mp3" becomes "/music/a.mp3". The cleaning works on the
    // text alone and does not follow symbolic links.
    return QDir::cleanPath(path.startsWith(u'/') ? path : folder + u'/' + path);
}

} // namespace

bool M3uFile::IsM3u(const QString& fileName) {
    return fileName.endsWith(u".m3u"_s, Qt::CaseInsensitive) ||
           fileName.endsWith(u".m3u8"_s, Qt::CaseInsensitive);
}

M3uFile::Contents M3uFile::Parse(QByteArrayView bytes, const QString& folder, Encoding encoding) {
    // The mark settles the encoding whatever the caller passed. It has to come off, or the first
    // line would begin with it instead of '#' or '/' and be misread.
    if (bytes.startsWith(kUtf8Bom)) {
        bytes = bytes.sliced(kUtf8Bom.size());
        encoding = Encoding::Utf8;
    }
    Contents contents;
    int length = -1;
    QString title;
    const bool utf8 = encoding == Encoding::Utf8 || IsUtf8(bytes);
    // The caller's bytes are wrapped without a copy, and the list from split() lives until the
    // loop ends, so each line view stays valid in the body.
    for (QByteArrayView line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        // Trimming drops the '\r' of CRLF files too, but also any blanks at the ends of a path,
        // which is why Format does not write such paths plainly.
        line = line.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (line.startsWith('#')) {
            const QString comment = Text(line, utf8);
            if (comment.startsWith(kExtInf, Qt::CaseInsensitive)) {
                ParseExtInf(QStringView(comment).mid(kExtInf.size()), length, title);
            }
            continue;
        }
        if (const std::optional<QString> path = LocalPath(line, folder, encoding)) {
            contents.entries.push_back({*path, length, title});
        } else {
            contents.refused.push_back(Text(line, utf8));
        }
        // Cleared after a refused line as well, so that a stream's length and title do not pass to
        // the file listed after it.
        length = -1;
        title.clear();
    }
    return contents;
}

M3uFile::ReadResult M3uFile::Read(const QString& fileName) {
    ReadResult result;
    PlaylistBytes file;
    if (!file.Read(fileName)) {
        result.error = file.Error();
        return result;
    }
    const QByteArray bytes = file.Take();
    result.opened = true;
    const bool utf8ByName = fileName.endsWith(u".m3u8"_s, Qt::CaseInsensitive);
    // The folder is made absolute, so relative entries resolve against the playlist's own place
    // and not the working directory.
    result.contents = Parse(bytes, QFileInfo(fileName).absolutePath(),
                            utf8ByName ? Encoding::Utf8 : Encoding::Utf8OrWindows1252);
    return result;
}

QByteArray M3uFile::Format(const QList<M3uEntry>& entries, Form form) {
    const bool raw = form == Form::RawBytes;
    QByteArray out = "#EXTM3U\n";
    for (const M3uEntry& entry : entries) {
        QString title = entry.title;
        // A line break here would end the "#EXTINF" line early, and the rest of the title would be
        // read back as a path.
        title.replace(u'\r', u' ').replace(u'\n', u' ');
        out += "#EXTINF:" + QByteArray::number(entry.length < 0 ? -1 : entry.length) + ',' +
               (raw ? PathToBytes(title) : title.toUtf8()) + '\n';
        // A path that would break its line, or read back as another, is written as a URI,
        // which encodes every byte of it.
        const QByteArray bytes = PathToBytes(entry.path);
        // The leading '/' keeps Parse from taking the line for a comment, a URL or a ":name".
        // Surrounding blanks would be lost to its trimming, so "/a b.mp3" is written plainly but
        // "/a.mp3 " as a URI. A path that is not UTF-8 may stand plainly just in the raw form.
        const bool plain = bytes.startsWith('/') && !bytes.contains('\n') &&
                           !bytes.contains('\r') && bytes.trimmed() == bytes &&
                           (raw || PathIsUtf8(entry.path));
        out += (plain ? bytes : FileUriFromPath(entry.path)) + '\n';
    }
    return out;
}

M3uFile::Form M3uFile::FormFor(const QString& fileName) {
    return fileName.endsWith(u".m3u8"_s, Qt::CaseInsensitive) ? Form::Utf8 : Form::RawBytes;
}

M3uEntry M3uFile::EntryFor(const QString& path, int length, const TagReading& reading) {
    QString title = TrackTags::Read(path, reading).ArtistAndTitle();
    if (title.isEmpty()) {
        // Only the last extension goes: "a.b.mp3" gives "a.b".
        title = QFileInfo(path).completeBaseName();
    }
    return {path, length, title};
}

QString M3uFile::Write(const QString& fileName, const QList<M3uEntry>& entries) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const QByteArray bytes = Format(entries, FormFor(fileName));
    // The short-circuit keeps commit() from running after a short write, so an incomplete file
    // does not replace the old one. The error text is taken before the cancelling.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return {};
}
