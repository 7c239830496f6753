#include "player/playlist/M3uFile.h"

#include "common/Cp1252.h"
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

QString Decode(QByteArrayView bytes, M3uFile::Encoding encoding) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError() && encoding == M3uFile::Encoding::Utf8OrWindows1252) {
        const std::string converted = common::Cp1252ToUtf8(
            std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
        text = QString::fromStdString(converted);
    }
    return text;
}

// "123,Artist - Title" or "-1 tvg-id=\"x\",Title": the length is the first number.
void ParseExtInf(QStringView info, int& length, QString& title) {
    const qsizetype comma = info.indexOf(u',');
    const QStringView head = comma < 0 ? info : info.left(comma);
    title = comma < 0 ? QString() : info.mid(comma + 1).trimmed().toString();
    const QStringView number = head.trimmed().left(head.trimmed().indexOf(u' '));
    bool ok = false;
    const double seconds = number.toDouble(&ok);
    length = ok && seconds >= 0 && seconds < 1e9 ? static_cast<int>(std::lround(seconds)) : -1;
}

// The local path a line names, or nothing for a URL of another scheme or host.
std::optional<QString> LocalPath(const QString& line, const QString& folder) {
    static const QRegularExpression scheme(u"^([A-Za-z][A-Za-z0-9+.-]+):"_s);
    const QRegularExpressionMatch match = scheme.match(line);
    if (match.hasMatch() && line.mid(match.capturedEnd(), 2) == u"//"_s) {
        QUrl url(line);
        const bool localHost = url.host().isEmpty() || url.host() == u"localhost"_s;
        if (match.captured(1).compare(u"file"_s, Qt::CaseInsensitive) != 0 || !localHost ||
            !url.isValid()) {
            return std::nullopt;
        }
        url.setHost(QString()); // file://localhost/m/a.mp3 names /m/a.mp3
        return QDir::cleanPath(url.toLocalFile());
    }
    return QDir::cleanPath(QDir(folder).absoluteFilePath(line));
}

} // namespace

bool M3uFile::IsM3u(const QString& fileName) {
    return fileName.endsWith(u".m3u"_s, Qt::CaseInsensitive) ||
           fileName.endsWith(u".m3u8"_s, Qt::CaseInsensitive);
}

M3uFile::Contents M3uFile::Parse(QByteArrayView bytes, const QString& folder, Encoding encoding) {
    if (bytes.startsWith(kUtf8Bom)) {
        bytes = bytes.sliced(kUtf8Bom.size());
        encoding = Encoding::Utf8;
    }
    Contents contents;
    int length = -1;
    QString title;
    const QString text = Decode(bytes, encoding);
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        line = line.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (line.startsWith(u'#')) {
            if (line.startsWith(kExtInf, Qt::CaseInsensitive)) {
                ParseExtInf(line.mid(kExtInf.size()), length, title);
            }
            continue;
        }
        const QString written = line.toString();
        if (const std::optional<QString> path = LocalPath(written, folder)) {
            contents.entries.push_back({*path, length, title});
        } else {
            contents.refused.push_back(written);
        }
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
    result.contents = Parse(bytes, QFileInfo(fileName).absolutePath(),
                            utf8ByName ? Encoding::Utf8 : Encoding::Utf8OrWindows1252);
    return result;
}

QByteArray M3uFile::Format(const QList<M3uEntry>& entries) {
    QByteArray out = "#EXTM3U\n";
    for (const M3uEntry& entry : entries) {
        QString title = entry.title;
        title.replace(u'\r', u' ').replace(u'\n', u' ');
        out += "#EXTINF:" + QByteArray::number(entry.length < 0 ? -1 : entry.length) + ',' +
               title.toUtf8() + '\n';
        // A path that would break its line is written as a URI, which encodes the break.
        const bool plain = !entry.path.contains(u'\n') && !entry.path.contains(u'\r') &&
                           !entry.path.startsWith(u'#') && entry.path.trimmed() == entry.path;
        out += (plain ? entry.path.toUtf8() : QUrl::fromLocalFile(entry.path).toEncoded()) + '\n';
    }
    return out;
}

M3uEntry M3uFile::EntryFor(const QString& path, int length) {
    QString title = TrackTags::Read(path).ArtistAndTitle();
    if (title.isEmpty()) {
        title = QFileInfo(path).completeBaseName();
    }
    return {path, length, title};
}

QString M3uFile::Write(const QString& fileName, const QList<M3uEntry>& entries) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const QByteArray bytes = Format(entries);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return {};
}
