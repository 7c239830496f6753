// Playlist files are read only when they are regular files of a playlist's size, whatever their
// names point at, and opening one never waits.
#include "player/playlist/O_S_File.h"
#include "player/playlist/PlaylistBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class tst_PlaylistBytes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refused_data();
    void refused();
    void readsTheWholeFile();
};

void tst_PlaylistBytes::refused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    const QString notRegular = u"not a regular file"_s;
    const QString tooLarge = u"larger than 256 MiB, too large for a playlist"_s;
    // Each kind is tried under both names, so a refusal can't depend on the extension.
    for (const QString& name : {u"list.pl3"_s, u"list.m3u"_s}) {
        QTest::addRow("FIFO %s", qPrintable(name)) << name << u"fifo"_s << notRegular;
        QTest::addRow("link to /dev/zero %s", qPrintable(name)) << name << u"zero"_s << notRegular;
        QTest::addRow("directory %s", qPrintable(name)) << name << u"dir"_s << notRegular;
        QTest::addRow("one byte past the bound %s", qPrintable(name))
            << name << u"huge"_s << tooLarge;
        QTest::addRow("missing %s", qPrintable(name))
            << name << u"missing"_s << u"No such file or directory"_s;
    }
}

void tst_PlaylistBytes::refused() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // An ordinary open of a FIFO for reading blocks until a writer appears, and none ever does
    // here, so a reader that waits would hang the test. The kind "missing" has no branch, because
    // nothing is created for it.
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"zero"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"dir"_s) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == u"huge"_s) {
        // Sparse: no disk space, and refused before a byte is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The smallest size that must be refused.
        QVERIFY(file.resize(PlaylistBytes::kMostBytes + 1));
    }
    PlaylistBytes bytes;
    QVERIFY(!bytes.Read(path));
    QCOMPARE(bytes.Error(), error);
    QVERIFY(bytes.Bytes().isEmpty());
    // Both kinds of playlist go through it, and say why.
    QString why;
    // An empty list would be a valid playlist, so the refusal is told apart from it by nullopt.
    QCOMPARE(O_S_File::ReadPlaylist(path, &why), std::nullopt);
    QCOMPARE(why, error);
}

void tst_PlaylistBytes::readsTheWholeFile() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"list.pl3"_s);
    // Larger than one read's buffer.
    QByteArray written = " 12  ";
    // Each record is the 8-byte name and 4 blanks, the 12 bytes the header announces, so the file
    // has 5 + 20000 * 12 = 240005 bytes.
    for (int i = 0; i < 20000; ++i) {
        written += "/m/a.mp3    ";
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(written) == written.size());
    // Closing flushes QFile's buffer. Without it, the read below, which opens the path anew, could
    // miss the end of the data.
    file.close();
    PlaylistBytes bytes;
    QVERIFY(bytes.Read(path));
    QCOMPARE(bytes.Bytes(), written);
    // Each of the 20000 equal records counts as an entry of its own; repeated names are not
    // merged.
    QCOMPARE(O_S_File::ReadPlaylist(path)->size(), 20000);
}

QTEST_GUILESS_MAIN(tst_PlaylistBytes)
#include "tst_PlaylistBytes.moc"
