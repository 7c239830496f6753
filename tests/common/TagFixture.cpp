#include "TagFixture.h"

#include <QFile>

TagFixture::TagFixture() = default;

QString TagFixture::write(const char* name, const QByteArray& bytes) const {
    const QString filePath = m_dir.filePath(QString::fromLatin1(name));
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(filePath));
    }
    return filePath;
}

QByteArray TagFixture::contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QByteArray TagFixture::audio(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        // Digits and 0xFF only: never a letter, so never a marker by chance.
        bytes[i] = (i % 7 == 0) ? char(0xFF) : char('0' + i % 10);
    }
    return bytes;
}

QByteArray TagFixture::record(const QByteArray& marker, const QByteArray& title,
                              const QByteArray& artist, char filler) {
    QByteArray block(128, filler);
    block.replace(0, 3, marker);
    block.replace(3, title.size(), title);
    block.replace(33, artist.size(), artist);
    return block;
}
