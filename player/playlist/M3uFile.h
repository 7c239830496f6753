#pragma once

#include "player/playlist/M3uEntry.h"
#include "player/playlist/TrackTags.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// M3U playlists, the format other players read and write. ".m3u" files come from everywhere:
// their paths are the bytes of their lines, and their titles are read as UTF-8 when the file's
// bytes are valid UTF-8, else as Windows-1252. ".m3u8" is UTF-8 by name.
class M3uFile {
public:
    enum class Encoding { Utf8, Utf8OrWindows1252 };
    // How paths are written: ".m3u" holds each path's bytes as they are; ".m3u8" must be UTF-8,
    // so a path whose bytes are not is written as a percent-encoded file:// URI.
    enum class Form { Utf8, RawBytes };

    struct Contents {
        QList<M3uEntry> entries;
        QStringList refused; // entries that name no local file (http://...), as written
    };

    struct ReadResult {
        bool opened = false;
        QString error; // why the file could not be read
        Contents contents;
    };

    // ".m3u" or ".m3u8", in any letter case.
    [[nodiscard]] static bool IsM3u(const QString& fileName);

    // The entries of a playlist's bytes: "#EXTINF" lines describe the path that follows, other
    // comments are skipped, relative paths are resolved against `folder`, file:// URIs are
    // decoded to local paths, byte for byte. A line that names no file (another scheme or host,
    // a URI without a path, a name beginning with ":") is refused.
    [[nodiscard]] static Contents Parse(QByteArrayView bytes, const QString& folder,
                                        Encoding encoding);
    [[nodiscard]] static ReadResult Read(const QString& fileName);

    // "#EXTM3U", then an "#EXTINF:length,title" line and the path of each entry.
    [[nodiscard]] static QByteArray Format(const QList<M3uEntry>& entries, Form form = Form::Utf8);
    // ".m3u8" is written as UTF-8, ".m3u" with the paths' own bytes.
    [[nodiscard]] static Form FormFor(const QString& fileName);

    // The entry for a playlist path: its title is "Artist - Title" from the file's tag, read
    // as `reading` says, else the file's name without its extension.
    [[nodiscard]] static M3uEntry EntryFor(const QString& path, int length = -1,
                                           const TagReading& reading = {});

    // Writes the whole file or nothing: a temporary file beside it takes the place of the old
    // one only once it is complete. The error text, or an empty one on success.
    [[nodiscard]] static QString Write(const QString& fileName, const QList<M3uEntry>& entries);
};
