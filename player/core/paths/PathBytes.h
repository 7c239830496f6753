#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Paths as the file system names them are bytes; the player holds them as text. Valid UTF-8
// becomes its characters; any other byte of 0x80 and above becomes the lone surrogate
// U+DC80..U+DCFF, which turns back into that byte, so every byte string survives the trip.
// Whatever hands a path to the system passes PathToBytes(path), never QFile::encodeName(),
// which turns those surrogates into U+FFFD.
[[nodiscard]] QString PathFromBytes(const QByteArray& bytes);
[[nodiscard]] QByteArray PathToBytes(const QString& path);

// Whether the path's bytes are valid UTF-8, so that it can be written as text as it stands.
[[nodiscard]] bool PathIsUtf8(const QString& path);

// A NUL ends the name at the system's calls: a path holding one names another file.
[[nodiscard]] bool PathHoldsNul(const QString& path);

// `path` made absolute against `base` and cleaned, as text: QDir and QFileInfo would take a name
// beginning with ":" for a resource, and pass a relative one through the locale's encoding.
[[nodiscard]] QString AbsolutePath(const QString& path, const QString& base);

// "file://" and the path's bytes, percent-encoded: valid UTF-8 and ASCII whatever the bytes.
[[nodiscard]] QByteArray FileUriFromPath(const QString& path);

// The path of a file:// URI on this computer (no host, or "localhost"), its percent-encoded
// bytes decoded as bytes; nothing for another scheme or host, or an empty path.
[[nodiscard]] std::optional<QString> PathFromFileUri(const QUrl& url);
