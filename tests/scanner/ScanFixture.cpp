#include "ScanFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray ScanFixture::Tag(const QByteArray& title, const QByteArray& artist,
                            const QByteArray& album, const QByteArray& year,
                            const QByteArray& comment, char filler) {
    QByteArray record(128, filler);
    record.replace(0, 3, "TAG");
    record.replace(3, title.size(), title);
    record.replace(33, artist.size(), artist);
    record.replace(63, album.size(), album);
    record.replace(93, year.size(), year);
    record.replace(97, comment.size(), comment);
    record[127] = '\x0C';
    return record;
}

QByteArray ScanFixture::Audio(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = (i % 5 == 0) ? char(0xFF) : char('0' + i % 10);
    }
    return bytes;
}

QString ScanFixture::File(const QString& relative, const QByteArray& bytes) const {
    const QString filePath = path(relative);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(filePath));
    }
    return filePath;
}

QString ScanFixture::Dir(const QString& relative) const {
    const QString dirPath = path(relative);
    if (!QDir().mkpath(dirPath)) {
        qFatal("cannot create %s", qPrintable(dirPath));
    }
    return dirPath;
}

void ScanFixture::Link(const QString& target, const QString& relative) const {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    if (!QFile::link(target, path(relative))) {
        qFatal("cannot link %s", qPrintable(relative));
    }
}

QByteArray ScanFixture::Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
