/*
 * Carries file names between raw bytes and QString without losing a byte, and builds absolute
 * paths and file URIs. PathFromBytes keeps what Utf8Sequence accepts as characters and turns each
 * other byte into a lone low surrogate, which PathToBytes turns back. The two agree because
 * Utf8Sequence refuses encoded surrogates, so a lone surrogate in decoded text can only be an
 * escaped byte. The URI functions go through the same pair.
 */
#include "player/core/paths/PathBytes.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `i`, 0 when none starts there, and its code point.
qsizetype Utf8Sequence(const QByteArray& bytes, qsizetype i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    qsizetype length = 0;
    code = 0;
    // C0 and C1 could only begin overlong two-byte forms, so they are left out here and the
    // overlong check below needs lengths 3 and 4 alone.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) {
        return 0;
    }
    for (qsizetype k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // An overlong form would come back from PathToBytes as fewer bytes. E0 80 AF decodes to 0x2F,
    // below 0x800, so it is refused and its three bytes are escaped one by one.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

} // namespace

QString PathFromBytes(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            path += QLatin1Char(static_cast<char>(byte));
            ++i;
        } else if (char32_t code = 0; const qsizetype length = Utf8Sequence(bytes, i, code)) {
            // By its code point: Qt's decoders drop a U+FEFF as a byte order mark.
            if (QChar::requiresSurrogates(code)) {
                path += QChar(QChar::highSurrogate(code));
                path += QChar(QChar::lowSurrogate(code));
            } else {
                path += QChar(static_cast<char16_t>(code));
            }
            i += length;
        } else {
            // A lone 0xE9 becomes U+DCE9. Only this byte is passed over, since a valid sequence
            // may begin at the next one.
            path += QChar(static_cast<char16_t>(kEscapeBase + byte));
            ++i;
        }
    }
    return path;
}

QByteArray PathToBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        if (end > start) {
            bytes += QStringView(path).mid(start, end - start).toUtf8();
        }
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // A low surrogate after a high one is half of a real character: U+1F480 is held as D83D
        // DC80, and its DC80 must stay with the pair rather than become the byte 0x80.
        const bool escaped = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF &&
                             !(i > 0 && path.at(i - 1).isHighSurrogate());
        if (escaped) {
            flush(i);
            bytes += static_cast<char>(c - kEscapeBase);
            start = i + 1;
        }
    }
    flush(path.size());
    return bytes;
}

bool PathIsUtf8(const QString& path) {
    // toUtf8() puts a replacement in place of a lone surrogate, so a path with an escaped byte
    // comes back different.
    return PathFromBytes(path.toUtf8()) == path;
}

bool PathHoldsNul(const QString& path) {
    return path.contains(QChar(u'\0'));
}

QString AbsolutePath(const QString& path, const QString& base) {
    return QDir::cleanPath(path.startsWith(u'/') ? path : base + u'/' + path);
}

QByteArray FileUriFromPath(const QString& path) {
    return "file://" + PathToBytes(path).toPercentEncoding("/");
}

std::optional<QString> PathFromFileUri(const QUrl& url) {
    const bool local = url.host().isEmpty() || url.host() == u"localhost"_s;
    if (!url.isValid() || url.scheme().compare(u"file"_s, Qt::CaseInsensitive) != 0 || !local) {
        return std::nullopt;
    }
    // Fully encoded, the path keeps every byte that is not UTF-8 as its %XX.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return PathFromBytes(bytes);
}
