#pragma once

#include <QByteArray>
#include <QString>

// Paths as the file system names them are bytes; the player holds them as text. Valid UTF-8
// becomes its characters; any other byte of 0x80 and above becomes the lone surrogate
// U+DC80..U+DCFF, which turns back into that byte, so every byte string survives the trip.
[[nodiscard]] QString PathFromBytes(const QByteArray& bytes);
[[nodiscard]] QByteArray PathToBytes(const QString& path);
