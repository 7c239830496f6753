/*
 * Builds tagged and untagged test files below the fixture's temporary root and reads files back; a
 * directory or link that cannot be made ends the test program through qFatal.
 */
#include "ScanFixture.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray ScanFixture::Tag(const QByteArray& title, const QByteArray& artist,
                            const QByteArray& album, const QByteArray& year,
                            const QByteArray& comment, char filler) {
    QByteArray record(128, filler);
    record.replace(0, 3, "TAG");
    // Equal lengths make replace() overwrite in place: a short value leaves filler behind it, and
    // one too long runs into the next field.
    record.replace(3, title.size(), title);
    record.replace(33, artist.size(), artist);
    record.replace(63, album.size(), album);
    record.replace(93, year.size(), year);
    record.replace(97, comment.size(), comment);
    record[127] = '\x0C';
    return record;
}

QByteArray ScanFixture::Audio(int size) {
    return testfiles::AudioBytes(size);
}

QString ScanFixture::File(const QString& relative, const QByteArray& bytes) const {
    return testfiles::Write(path(relative), bytes);
}

QString ScanFixture::Dir(const QString& relative) const {
    const QString dirPath = path(relative);
    if (!QDir().mkpath(dirPath)) {
        qFatal("cannot create %s", qPrintable(dirPath));
    }
    return dirPath;
}

void ScanFixture::Link(const QString& target, const QString& relative) const {
    // The link's parent directory has to exist first, since creating a link makes no directories.
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    if (!QFile::link(target, path(relative))) {
        qFatal("cannot link %s", qPrintable(relative));
    }
}

QByteArray ScanFixture::Contents(const QString& path) {
    return testfiles::Read(path);
}
