// A dry run says what the real run then does, and a run that finds nothing says where to look.
#include "Mp3Fixture.h"
#include "QuilletRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A directory its user may not write: without the write bits, or, for root, whom those do not
// stop, immutable. Made writable again when it goes.
class UnwritableDirectory {
public:
    explicit UnwritableDirectory(const QString& path)
        : m_path(QFile::encodeName(path)) {
        ::chmod(m_path.constData(), 0555);
        if (::access(m_path.constData(), W_OK) != 0) {
            m_error = errno;
            return;
        }
        m_fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0) {
                m_immutable = true;
                m_error = ::access(m_path.constData(), W_OK) != 0 ? errno : 0;
            }
        }
    }
    UnwritableDirectory(const UnwritableDirectory&) = delete;
    UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;
    ~UnwritableDirectory() {
        if (m_immutable) {
            int flags = 0;
            (void)::ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            (void)::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        ::chmod(m_path.constData(), 0755);
    }

    // errno of a write into it; 0 when it could not be made unwritable.
    [[nodiscard]] int Error() const { return m_error; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_immutable = false;
    int m_error = 0;
};

} // namespace

class tst_QuilletDryRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void unwritableDirectoryInTheDryRun();
    void directoryWithoutMp3FilesDirectly();

private:
    QTemporaryDir m_state;
};

void tst_QuilletDryRun::initTestCase() {
    // The runs' undo journals go here, never into the user's own state directory.
    QVERIFY(m_state.isValid());
    qputenv("XDG_STATE_HOME", m_state.path().toLocal8Bit());
}

void tst_QuilletDryRun::unwritableDirectoryInTheDryRun() {
    const Mp3Fixture fixture;
    fixture.write(u"music/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "Abc"}));
    fixture.write(u"music/ro/b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "Abc"}));
    const UnwritableDirectory ro(fixture.path(u"music/ro"_qs));
    if (ro.Error() == 0) {
        QSKIP("this user writes into a directory without write bits, and cannot make one "
              "immutable here");
    }
    const QByteArray refused =
        QByteArray("music/ro/b.mp3: cannot rename: ") + std::strerror(ro.Error()) + '\n';

    const Result dry = Quillet(fixture.root(), {u"-n"_qs, u"-r"_qs, u"music"_qs});
    QCOMPARE(dry.out, QByteArray("music/a.mp3 -> music/Abc - One.mp3\n"
                                 "1 of 2 files would be renamed, 1 left alone\n"));
    QCOMPARE(dry.err, refused);
    QCOMPARE(dry.status, 1);

    const Result real = Quillet(fixture.root(), {u"-r"_qs, u"music"_qs});
    QCOMPARE(real.out, QByteArray("music/a.mp3 -> music/Abc - One.mp3\n"
                                  "1 of 2 files renamed, 1 left alone\n"));
    QCOMPARE(real.err, refused);
    QCOMPARE(real.status, 1);
    QCOMPARE(fixture.entries(u"music/ro"_qs), QStringList{u"b.mp3"_qs});
}

// A folder of artist folders run without recursion.
void tst_QuilletDryRun::directoryWithoutMp3FilesDirectly() {
    const Mp3Fixture fixture;
    fixture.write(u"music/Kino/a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "Abc"}));
    fixture.write(u"music/cover.jpg"_qs, "jpeg");

    for (const QStringList& args : {QStringList{u"music"_qs}, QStringList{u"-n"_qs, u"music"_qs}}) {
        const Result run = Quillet(fixture.root(), args);
        QVERIFY(run.out.startsWith("0 of 0 files "));
        QCOMPARE(run.err, QByteArray("quillet: music holds no MP3 files directly; --recurse walks "
                                     "its subdirectories\n"));
        QCOMPARE(run.status, 0);
    }
    // With the subdirectories, or with a file directly, nothing to say.
    QCOMPARE(Quillet(fixture.root(), {u"-n"_qs, u"-r"_qs, u"music"_qs}).err, QByteArray());
    QCOMPARE(Quillet(fixture.root(), {u"-n"_qs, u"music/Kino"_qs}).err, QByteArray());
}

QTEST_GUILESS_MAIN(tst_QuilletDryRun)
#include "tst_QuilletDryRun.moc"
