/*
 * Writes and reads test files through testfiles, and builds 128-byte tag records by overwriting
 * filler.
 */
#include "TagFixture.h"

#include "TestFiles.h"

TagFixture::TagFixture() = default;

QString TagFixture::write(const char* name, const QByteArray& bytes) const {
    return testfiles::Write(m_dir.filePath(QString::fromLatin1(name)), bytes);
}

QByteArray TagFixture::contents(const QString& path) {
    return testfiles::Read(path);
}

QByteArray TagFixture::audio(int size) {
    return testfiles::AudioBytes(size);
}

QByteArray TagFixture::record(const QByteArray& marker, const QByteArray& title,
                              const QByteArray& artist, char filler) {
    QByteArray block(128, filler);
    // A marker that is not three bytes long changes the block's length.
    block.replace(0, 3, marker);
    // A 30-byte title ends at offset 32; a longer one runs into the artist.
    block.replace(3, title.size(), title);
    block.replace(33, artist.size(), artist);
    return block;
}
