#include "MediaFixture.h"

#include "../support/FakeSettingsStore.h"
#include "../support/Journal.h"
#include "common/desktop/EventLoopWaiter.h"
#include "common/desktop/SteadyClock.h"
#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/media/AMov1.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/window/MediaDisplay.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {

using Change = QPair<int, int>;

constexpr int LoadTimeout = 15000;
constexpr int PlayTimeout = 20000;

// The component with the record of its state changes, and whether each came on this thread.
struct Session {
    std::unique_ptr<MediaPlayer> player = CreateMediaPlayer();
    QList<Change> changes;
    bool offThread = false;

    Session() {
        QObject::connect(player.get(), &MediaPlayer::StateChange, player.get(),
                         [this](int from, int to) {
                             changes.append({from, to});
                             offThread |= QThread::currentThread() != qApp->thread();
                         });
    }
    [[nodiscard]] QString display() const { return player->DisplayText(); }
    [[nodiscard]] bool atEnd() const {
        return std::floor(player->Position()) == std::floor(player->Length());
    }
};

// What the process writes to its stderr meanwhile, the libraries' own writes included.
class StderrCapture {
public:
    StderrCapture() {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { (void)Text(); }
    QByteArray Text() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

bool OpenHere(const QString& file) {
    const QString target = QFileInfo(file).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System)) {
        if (fd.symLinkTarget() == target) {
            return true;
        }
    }
    return false;
}

bool Mapped(const QString& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library.toUtf8());
}

void AddKinds() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("wav") << QStringLiteral("wav");
    QTest::newRow("mp3") << QStringLiteral("mp3");
    QTest::newRow("mid through FluidSynth") << QStringLiteral("mid");
}

void AddMoreKinds() {
    AddKinds();
    QTest::newRow("avi, video only") << QStringLiteral("avi");
    QTest::newRow("mod, tracker module") << QStringLiteral("mod");
}

} // namespace

class tst_AMov1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsByItselfToTheEnd_data() { AddMoreKinds(); }
    void playsByItselfToTheEnd();
    void stopHoldsAndStartGoesOn_data();
    void stopHoldsAndStartGoesOn();
    void unplayableFileEndsTheLoad_data();
    void unplayableFileEndsTheLoad();
    void pathIsAlwaysALocalFile_data();
    void pathIsAlwaysALocalFile();
    void emptyPathReleasesTheFile_data() { AddKinds(); }
    void emptyPathReleasesTheFile();
    void nextFileReleasesThePrevious();
    void handlerLoadsTheNextTrackInside_data();
    void handlerLoadsTheNextTrackInside();
    void rateWorksAtBothEnds_data();
    void rateWorksAtBothEnds();
    void outputLevelsKeepPlaybackGoing_data();
    void outputLevelsKeepPlaybackGoing();
    void displayDrawsInItsColours();
    void displayFollowsPlaybackByItself();
    void seekMovesThePlaceWithoutAStateChange();
    void doubleClickIsReported();
    void playerStepsOnByItself();
    void shortTracksEachPlayToTheEnd();
    void enginesWaitForFirstUse();
    void missingSoundOutputIsToldOnce();
};

void tst_AMov1::playsByItselfToTheEnd() {
    QFETCH(QString, kind);
    MediaFixture fixture;
    const QString file = fixture.media(kind);
    Session s;

    s.player->SetMediaPath(file);
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::NoMedia)); // the load is asynchronous
    QCOMPARE(s.player->MediaPath(), file);
    QTRY_COMPARE_WITH_TIMEOUT(s.changes.size(), 1, LoadTimeout);
    QElapsedTimer playing;
    playing.start();
    QCOMPARE(s.changes.last(), Change(-1, 2));
    QTRY_COMPARE_WITH_TIMEOUT(s.changes.size(), 2, PlayTimeout);
    // The end comes once the last of the sound has been heard, not when it has been decoded:
    // a slow machine only makes this longer.
    QVERIFY2(playing.elapsed() >= std::lround((s.player->Length() - 0.05) * 1000),
             qPrintable(
                 QStringLiteral("%1 ms for %2 s").arg(playing.elapsed()).arg(s.player->Length())));
    QCOMPARE(s.changes.last(), Change(2, 0));
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::Stopped));
    QVERIFY2(s.atEnd(), qPrintable(QStringLiteral("position %1, length %2")
                                       .arg(s.player->Position())
                                       .arg(s.player->Length())));
    QVERIFY(s.player->Length() > 0.9 && s.player->Length() < 1.3);
    QCOMPARE(s.display(), QStringLiteral("0:01 / 0:01"));
    QVERIFY(!s.offThread);
}

void tst_AMov1::stopHoldsAndStartGoesOn_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("wav") << QStringLiteral("wav");
    QTest::newRow("mid") << QStringLiteral("mid");
}

void tst_AMov1::stopHoldsAndStartGoesOn() {
    QFETCH(QString, kind);
    MediaFixture fixture;
    Session s;
    s.player->SetMediaPath(fixture.media(kind, 2));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);

    // The stop that a false AutoStart makes: not at the end, so the player does not step on.
    s.player->Stop();
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::Stopped));
    QCOMPARE(s.changes.last(), Change(2, 0));
    QVERIFY(!s.atEnd());
    s.player->Stop();
    QCOMPARE(s.changes.size(), 2);

    s.player->Start();
    QCOMPARE(s.changes.last(), Change(0, 2));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    QCOMPARE(s.changes.last(), Change(2, 0));
    QVERIFY(s.atEnd());

    // After the end, start plays the file again from its beginning.
    s.player->Start();
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::Running));
    QVERIFY(!s.atEnd());
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    QVERIFY(s.atEnd());
    QVERIFY(!s.offThread);
}

void tst_AMov1::unplayableFileEndsTheLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // a null array: no file at all
    QTest::addColumn<QString>("reason");
    const QByteArray text("This is a shopping list, not a song.\n");
    QTest::newRow("missing mp3") << "gone.mp3" << QByteArray() << "File not found";
    QTest::newRow("text as mp3") << "list.mp3" << text << "Unknown or damaged file format";
    QTest::newRow("wav without samples")
        << "empty.wav" << MediaFixture::Wav(1).left(44) << "No audio or video to play";
    QTest::newRow("unsupported kind") << "list.txt" << text << "Unknown or damaged file format";
    QTest::newRow("missing mid") << "gone.mid" << QByteArray() << "File not found";
    QTest::newRow("text as mid") << "list.mid" << text << "Unknown or damaged file format";
    QTest::newRow("cut-off mid") << "cut.mid" << MediaFixture::Midi(1).chopped(5)
                                 << "Unknown or damaged file format";
}

void tst_AMov1::unplayableFileEndsTheLoad() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    MediaFixture fixture;
    const QString file = bytes.isNull() ? fixture.path(name) : fixture.write(name, bytes);
    Session s;

    s.player->SetMediaPath(file);
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::NoMedia));
    QTRY_COMPARE_WITH_TIMEOUT(s.changes.size(), 1, LoadTimeout);
    QCOMPARE(s.changes.last(), Change(-1, 0));
    QCOMPARE(s.display(), QStringLiteral("Cannot play this file: ") + reason);
    QCOMPARE(s.player->Length(), 0.0);
    s.player->Start(); // nothing to start
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::Stopped));
    QTRY_VERIFY(!OpenHere(file)); // closed at once, or a moment later on a stalled device

    // The component goes on working with the next file.
    s.player->SetMediaPath(fixture.media(QStringLiteral("wav")));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    QCOMPARE(s.changes, (QList<Change>{{-1, 0}, {0, -1}, {-1, 2}}));
}

void tst_AMov1::pathIsAlwaysALocalFile_data() {
    QTest::addColumn<QString>("directory"); // relative to the fixture
    QTest::addColumn<QString>("path");      // as the player passes it, relative to the fixture
    QTest::newRow("blanks and accents") << ""
                                        << "Caf\u00E9 au lait \u2013 tone.wav";
    // mpv would read this as a protocol and the rest as its argument.
    QTest::newRow("looks like a URL") << "lavf:"
                                      << "lavf://tone.wav";
    QTest::newRow("looks like a MIDI URL") << "memory:"
                                           << "memory://tone.mid";
    // Names in bytes that are not UTF-8 reach both engines as those bytes.
    QTest::newRow("Latin-1") << "" << PathFromBytes("lat\xE9.wav");
    QTest::newRow("Shift-JIS") << "" << PathFromBytes("\x83\x65\x83\x58\x83\x67.mp3");
    QTest::newRow("lone 0x80, MIDI") << "" << PathFromBytes("a\x80z.mid");
}

void tst_AMov1::pathIsAlwaysALocalFile() {
    QFETCH(QString, directory);
    QFETCH(QString, path);
    MediaFixture fixture;
    QVERIFY(
        QDir(fixture.directory()).mkpath(directory.isEmpty() ? QStringLiteral(".") : directory));
    const QString kind = path.right(3);
    const QByteArray target = QFile::encodeName(fixture.directory()) + '/' + PathToBytes(path);
    QCOMPARE(::rename(QFile::encodeName(fixture.media(kind)).constData(), target.constData()), 0);
    const QString here = QDir::currentPath();
    QDir::setCurrent(fixture.directory());
    Session s;
    s.player->SetMediaPath(path);
    QDir::setCurrent(here);
    QTRY_COMPARE_WITH_TIMEOUT(s.changes.size(), 2, LoadTimeout + PlayTimeout);
    QCOMPARE(s.changes, (QList<Change>{{-1, 2}, {2, 0}}));
    QCOMPARE(s.player->MediaPath(), path);
    (void)::remove(target.constData()); // QTemporaryDir cannot remove a name that is not UTF-8
}

void tst_AMov1::emptyPathReleasesTheFile() {
    QFETCH(QString, kind);
    MediaFixture fixture;
    const QString file = fixture.media(kind, kind == u"mp3" ? 1 : 2);
    Session s;
    s.player->SetMediaPath(file);
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    // mpv reads the file as it plays; FluidSynth gets the song in memory.
    QCOMPARE(OpenHere(file), kind != u"mid");

    s.player->SetMediaPath(QString());
    QTRY_VERIFY(!OpenHere(file)); // closed at once, or a moment later on a stalled device
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::NoMedia));
    QCOMPARE(s.changes.last(), Change(2, -1));
    QCOMPARE(s.player->MediaPath(), QString());
    QCOMPARE(s.display(), QString());
}

void tst_AMov1::nextFileReleasesThePrevious() {
    MediaFixture fixture;
    const QString first = fixture.media(QStringLiteral("wav"), 2);
    Session s;
    s.player->SetMediaPath(first);
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    const qsizetype before = s.changes.size();
    s.player->SetMediaPath(fixture.media(QStringLiteral("mp3")));
    QTRY_VERIFY(!OpenHere(first));
    // The next file replaces the first inside the engine, so by the time the first is closed
    // the next may have loaded already: the change to "no media" came first all the same.
    QVERIFY(s.changes.size() > before);
    QCOMPARE(s.changes.at(before), Change(2, -1));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    QVERIFY(s.atEnd());
}

void tst_AMov1::handlerLoadsTheNextTrackInside_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<QList<Change>>("expected");
    const QList<Change> played{{-1, 2}, {2, 0}, {0, -1}, {-1, 2}, {2, 0}};
    QTest::newRow("wav, then mid") << "wav"
                                   << "mid" << true << played;
    QTest::newRow("mid, then mp3") << "mid"
                                   << "mp3" << true << played;
    QTest::newRow("mp3, then wav") << "mp3"
                                   << "wav" << true << played;
    // With AutoStart off the handler stops the next track as soon as it runs.
    QTest::newRow("mid, then wav, AutoStart off") << "mid"
                                                  << "wav" << false << played;
}

// What the player does on StateChange(2, 0) at the end of a track: load the next one and wait
// for it inside the handler, running window events in a loop of its own.
void tst_AMov1::handlerLoadsTheNextTrackInside() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, autoStart);
    QFETCH(QList<Change>, expected);
    MediaFixture fixture;
    const QString next = fixture.media(second);
    Session s;
    bool stepped = false;
    bool waitEnded = false;
    QObject::connect(s.player.get(), &MediaPlayer::StateChange, s.player.get(),
                     [&](int from, int to) {
                         if (from != 2 || to != 0 || !s.atEnd() || stepped) {
                             return;
                         }
                         stepped = true;
                         s.player->SetMediaPath(next);
                         QDeadlineTimer deadline(LoadTimeout);
                         while (s.player->PlayState() == -1 && !deadline.hasExpired()) {
                             QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                         }
                         if (!autoStart) {
                             while (s.player->PlayState() != 2 && !deadline.hasExpired()) {
                                 QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                             }
                             s.player->Stop();
                         }
                         waitEnded = !deadline.hasExpired();
                     });
    s.player->SetMediaPath(fixture.media(first));
    QTRY_VERIFY_WITH_TIMEOUT(stepped, LoadTimeout + PlayTimeout);
    QVERIFY(waitEnded);
    QTRY_COMPARE_WITH_TIMEOUT(s.changes.size(), expected.size(), PlayTimeout);
    QCOMPARE(s.changes, expected);
    QCOMPARE(s.player->MediaPath(), next);
    QCOMPARE(s.atEnd(), autoStart);
}

void tst_AMov1::rateWorksAtBothEnds_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("wav") << QStringLiteral("wav");
    QTest::newRow("mid") << QStringLiteral("mid");
}

void tst_AMov1::rateWorksAtBothEnds() {
    QFETCH(QString, kind);
    MediaFixture fixture;
    Session s;
    s.player->SetMediaPath(fixture.media(kind, 3));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);

    // At 1 % the track still runs, a hundred times slower than the clock (after the audio
    // already on its way out at the old speed).
    s.player->SetPlaybackRate(0.01);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(clock.hasExpired(400), 5000);
    const double slowFrom = s.player->Position();
    clock.restart();
    QTRY_VERIFY_WITH_TIMEOUT(clock.hasExpired(800), 5000);
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::Running));
    const double slowGain = s.player->Position() - slowFrom;
    QVERIFY2(slowGain < 0.2, qPrintable(QString::number(slowGain)));

    // At 200 % the rest plays in about half its length. At 100 % the ratio cannot pass 1; the
    // margin below 2 is for a busy machine, where the end reaches us late.
    s.player->SetPlaybackRate(2.0);
    const double fastFrom = s.player->Position();
    clock.restart();
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    const double ratio = (s.player->Length() - fastFrom) / (clock.elapsed() / 1000.0);
    QVERIFY2(ratio > 1.25, qPrintable(QString::number(ratio)));
    QVERIFY(s.atEnd());
    QCOMPARE(s.changes.last(), Change(2, 0));
}

void tst_AMov1::outputLevelsKeepPlaybackGoing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("wav") << QStringLiteral("wav");
    QTest::newRow("mid") << QStringLiteral("mid");
}

void tst_AMov1::outputLevelsKeepPlaybackGoing() {
    QFETCH(QString, kind);
    MediaFixture fixture;
    Session s;
    // The start-up's wave-out volume, then a quiet level and an unbalanced pair while it runs.
    s.player->SetWaveOutVolume(0xFFFF, 0xFFFE);
    s.player->SetMediaPath(fixture.media(kind));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    s.player->SetVolumeLevel(-4000);
    s.player->SetWaveOutVolume(0xFFFF, 0x4000);
    s.player->SetVolumeLevel(-150);
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    QCOMPARE(s.changes, (QList<Change>{{-1, 2}, {2, 0}}));
    QCOMPARE(s.display(), QStringLiteral("0:01 / 0:01")); // played to its end, not broken off
}

void tst_AMov1::displayDrawsInItsColours() {
    MediaFixture fixture;
    Session s;
    s.player->SetDisplayBackColor(0x00FF8000); // 0x00BBGGRR: blue FF, green 80, red 00
    s.player->SetDisplayForeColor(0x000000FF); // red
    QCOMPARE(s.player->DisplayBackColor(), 0x00FF8000u);
    MediaDisplay display(*s.player, nullptr);
    display.setGeometry(0, 0, 160, 40);
    s.player->SetMediaPath(fixture.media(QStringLiteral("wav")));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    QCOMPARE(s.display(), QStringLiteral("0:00 / 0:01"));

    const QImage image = display.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(0x00, 0x80, 0xFF));
    bool textDrawn = false;
    for (int y = 0; y < image.height() && !textDrawn; ++y) {
        for (int x = 0; x < image.width() && !textDrawn; ++x) {
            textDrawn = image.pixelColor(x, y).red() > 0xC0; // the background has no red
        }
    }
    QVERIFY(textDrawn);
}

// The shown display moves on with the time while the file runs, and ticks only then: paused or
// hidden it costs nothing; a file that cannot play shows why at once.
void tst_AMov1::displayFollowsPlaybackByItself() {
    MediaFixture fixture;
    Session s;
    MediaDisplay display(*s.player, nullptr);
    display.setGeometry(0, 0, 192, 53);
    display.show();
    QVERIFY(!display.Ticking());
    s.player->SetMediaPath(fixture.media(QStringLiteral("wav"), 3));
    QCOMPARE(display.Shown(), QStringLiteral("Loading\u2026"));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    QVERIFY(display.Ticking());
    QTRY_COMPARE_WITH_TIMEOUT(display.Shown(), QStringLiteral("0:01 / 0:03"), PlayTimeout);

    s.player->Stop();
    QVERIFY(!display.Ticking());
    const QString paused = display.Shown();
    s.player->Start();
    QVERIFY(display.Ticking());
    display.hide();
    QVERIFY(!display.Ticking());
    display.show();
    QVERIFY(display.Ticking());
    QVERIFY(display.Shown() >= paused);

    s.player->SetMediaPath(fixture.path(QStringLiteral("missing.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), LoadTimeout);
    QCOMPARE(display.Shown(), QStringLiteral("Cannot play this file: File not found"));
    QVERIFY(!display.Ticking());
}

// A seek while stopped stays stopped at the new place; one back from the end plays on from
// there rather than from the start.
void tst_AMov1::seekMovesThePlaceWithoutAStateChange() {
    MediaFixture fixture;
    Session s;
    QVERIFY(!s.player->CanSeek());
    s.player->SetMediaPath(fixture.media(QStringLiteral("wav"), 3));
    QVERIFY(!s.player->CanSeek()); // still loading
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    QVERIFY(s.player->CanSeek());
    s.player->Stop();
    s.player->Seek(2.5);
    QCOMPARE(s.player->Position(), 2.5);
    QCOMPARE(s.player->DisplayText(), QStringLiteral("0:02 / 0:03"));
    QCOMPARE(s.changes, (QList<Change>{{-1, 2}, {2, 0}}));
    s.player->Start();
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    QVERIFY(s.atEnd());

    s.player->Seek(2.0);
    QVERIFY(!s.atEnd());
    s.player->Start();
    QVERIFY(s.player->Position() >= 2.0);
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
    QVERIFY(s.atEnd());
}

void tst_AMov1::doubleClickIsReported() {
    Session s;
    MediaDisplay display(*s.player, nullptr);
    display.setGeometry(0, 0, 100, 40);
    QSignalSpy clicks(&display, &MediaDisplay::DoubleClicked);
    QTest::mouseDClick(&display, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
}

// The player's controller on the real component and the real waits: from the first of three
// entries it reaches the third by itself, each track played to its end (tracks longer than a
// second, so that only the end counts as one).
void tst_AMov1::playerStepsOnByItself() {
    MediaFixture fixture;
    QStringList entries;
    for (const char* name : {"one.wav", "two.wav", "three.wav"}) {
        entries << fixture.write(QLatin1StringView(name), MediaFixture::Wav(1.2));
    }
    Session s;
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    PlaylistModel playlist;
    playlist.AppendAll(entries);
    PlaybackLevels levels;
    Navigator navigator(*s.player, playlist, waiter, levels);
    QStringList captions;
    connect(&navigator, &Navigator::Player1Caption, this,
            [&captions](const QString& caption) { captions << caption; });
    navigator.LoadTrack(0);
    QCOMPARE(s.player->PlayState(), int(MediaPlayer::Running));
    QTRY_COMPARE_WITH_TIMEOUT(navigator.CurrentTrack(), 2, 2 * (LoadTimeout + PlayTimeout));
    QCOMPARE(s.player->MediaPath(), entries.at(2));
    QCOMPARE(captions, (QStringList{QStringLiteral("one.wav"), QStringLiteral("two.wav"),
                                    QStringLiteral("three.wav")}));
}

// With no sound output at all files still play, in real time and silence; the user is told
// once, and what the sound libraries say stays off stderr.
void tst_AMov1::missingSoundOutputIsToldOnce() {
    if (Mapped(QStringLiteral("libmpv"))) {
        QSKIP("libmpv was opened before its outputs could be taken away");
    }
    // Every output libmpv tries finds nothing: no server to connect to, no sound card.
    QTemporaryDir runtime;
    qunsetenv("VELMORA_NULL_OUTPUT");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("PIPEWIRE_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(runtime.filePath(QStringLiteral("no"))));
    qputenv("ALSA_CONFIG_PATH", "/dev/null");
    qputenv("JACK_NO_START_SERVER", "1");
    qputenv("JACK_DEFAULT_SERVER", "velmora-test-none");
    qputenv("SDL_AUDIODRIVER", "velmora-test-none");
    MediaFixture fixture;
    StderrCapture stderrText;
    Session s;
    QSignalSpy notices(s.player.get(), &MediaPlayer::Notice);
    for (const char* kind : {"wav", "mp3"}) {
        s.player->SetMediaPath(fixture.media(QLatin1StringView(kind)));
        QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Stopped), PlayTimeout);
        QVERIFY(s.atEnd());
    }
    const QByteArray written = stderrText.Text();
    QCOMPARE(notices.size(), 1);
    const QString notice = notices.at(0).at(0).toString();
    QVERIFY2(notice.startsWith(QStringLiteral("No sound output could be opened: ")),
             qPrintable(notice));
    QVERIFY2(written.isEmpty(), written.constData());
}

// Tracks of a tenth of a second, stepped through by the player: each plays for its whole
// length before the next starts (a slow machine only makes the run longer).
void tst_AMov1::shortTracksEachPlayToTheEnd() {
    MediaFixture fixture;
    constexpr int Count = 5;
    constexpr double Seconds = 0.1;
    QStringList entries;
    for (int i = 0; i < Count; ++i) {
        entries << fixture.write(QStringLiteral("%1.wav").arg(i), MediaFixture::Wav(Seconds));
    }
    Session s;
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    PlaylistModel playlist;
    playlist.AppendAll(entries);
    PlaybackLevels levels;
    Navigator navigator(*s.player, playlist, waiter, levels);
    QElapsedTimer playing;
    QList<qint64> starts;
    connect(s.player.get(), &MediaPlayer::StateChange, this, [&](int, int to) {
        if (to == MediaPlayer::Running) {
            starts << playing.elapsed();
        }
    });
    playing.start();
    navigator.LoadTrack(0);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() > Count, Count * (LoadTimeout + PlayTimeout));
    for (int i = 1; i < starts.size(); ++i) {
        QVERIFY2(starts.at(i) - starts.at(i - 1) >= std::lround(Seconds * 1000) - 10,
                 qPrintable(QStringLiteral("track %1 began %2 ms after the one before")
                                .arg(i)
                                .arg(starts.at(i) - starts.at(i - 1))));
    }
}

// Neither engine's library is in the process until playback needs it; a load made while
// Prepare() is still opening them waits for them and plays.
void tst_AMov1::enginesWaitForFirstUse() {
    MediaFixture fixture;
    const QString file = fixture.media(QStringLiteral("mp3"));
    // ctest runs each test function in a process of its own; run together, an earlier one
    // has already opened the libraries.
    const bool fresh = !Mapped(QStringLiteral("libmpv.so"));
    Session s;
    s.player->SetPlaybackRate(0.5);
    s.player->SetVolumeLevel(-2000);
    s.player->SetWaveOutVolume(0xFFFF, 0x8000);
    if (fresh) {
        QVERIFY(!Mapped(QStringLiteral("libmpv.so")));
        QVERIFY(!Mapped(QStringLiteral("libfluidsynth.so")));
    }
    s.player->Prepare();
    s.player->SetMediaPath(file);
    QTRY_COMPARE_WITH_TIMEOUT(s.player->PlayState(), int(MediaPlayer::Running), LoadTimeout);
    QCOMPARE(s.changes, QList<Change>({{-1, 2}}));
    QVERIFY(Mapped(QStringLiteral("libmpv.so")));
    QTRY_VERIFY(Mapped(QStringLiteral("libfluidsynth.so")));
}

int main(int argc, char* argv[]) {
    // Run by hand as well as by ctest: without a word from the environment, nothing is heard.
    if (!qEnvironmentVariableIsSet("VELMORA_NULL_OUTPUT")) {
        qputenv("VELMORA_NULL_OUTPUT", "1");
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tst_AMov1 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_AMov1.moc"
