/*
 * Builds MP3-like files byte by byte and keeps them in a temporary directory that disappears with
 * the fixture. Tagged puts a 128-byte ID3v1 record behind some audio bytes, and the methods that
 * write, list and checksum files find their place through path().
 */
#include "Mp3Fixture.h"

#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

QByteArray Mp3Fixture::Audio(int size) {
    return testfiles::AudioBytes(size);
}

QByteArray Mp3Fixture::Tagged(const Tag& tag) {
    QByteArray block(128, tag.filler);
    const auto place = [&block](int offset, int length, const QByteArray& text) {
        // As many bytes are replaced as are inserted, so the block keeps its 128 bytes. A title of
        // 40 bytes is cut to 30, and one of 4 leaves 26 filler bytes.
        block.replace(offset, std::min<int>(length, int(text.size())), text.left(length));
    };
    place(0, 3, tag.marker);
    place(3, 30, tag.title);
    place(33, 30, tag.artist);
    place(63, 30, tag.album);
    place(93, 4, tag.year);
    place(97, 30, tag.comment);
    // The last byte, the genre in ID3v1, is a space even when another filler is chosen.
    block[127] = ' ';
    return Audio(300) + block;
}

QString Mp3Fixture::path(const QString& relative) const {
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString Mp3Fixture::write(const QString& relative, const QByteArray& bytes) const {
    return testfiles::Write(path(relative), bytes);
}

void Mp3Fixture::makeDir(const QString& relative) const {
    QDir().mkpath(path(relative));
}

QStringList Mp3Fixture::entries(const QString& relative) const {
    return QDir(path(relative))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

QList<QByteArray> Mp3Fixture::checksums(const QString& relative) const {
    QList<QByteArray> sums;
    QDirIterator it(path(relative), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            sums.append(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
        }
    }
    // The iterator promises no order. Sorted sums stay equal when files are merely renamed or
    // moved.
    std::sort(sums.begin(), sums.end());
    return sums;
}
