/*
 * Makes predictable filler bytes and moves whole byte arrays to and from files.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testfiles {

QByteArray AudioBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        // Nine bytes come out as FF 1 2 3 4 5 6 FF 8.
        bytes[i] = (i % 7 == 0) ? char(0xFF) : char('0' + i % 10);
    }
    return bytes;
}

QString Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, so no test goes on with a truncated fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(path));
    }
    return path;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testfiles
