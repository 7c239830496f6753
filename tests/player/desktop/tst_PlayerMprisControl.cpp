// The media controls' commands done with the player's own, over a scripted component.
#include "../support/ControllerFixture.h"
#include "common/TagRecord.h"
#include "player/core/CommandQueue.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/Transport.h"
#include "player/desktop/MprisValues.h"
#include "player/desktop/MprisWindowSide.h"
#include "player/desktop/PlayerMprisControl.h"
#include "player/desktop/QueuedMprisControl.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The window's side, with bars that show the levels; what it opens goes at the end of the
// playlist, as the desktop opener puts it.
class ScriptedWindow final : public MprisWindowSide {
public:
    ScriptedWindow(Journal& journal, const PlaybackLevels& levels, PlaylistModel& playlist)
        : m_journal(journal)
        , m_playlist(playlist) {
        QObject::connect(&levels, &PlaybackLevels::VolumeChanged,
                         [this](int value) { m_journal.add(u"window: volume %1"_s.arg(value)); });
        QObject::connect(&levels, &PlaybackLevels::RateChanged,
                         [this](int percent) { m_journal.add(u"window: rate %1"_s.arg(percent)); });
    }
    void Raise() override { m_journal.add(u"window: raise"_s); }
    void Quit() override { m_journal.add(u"window: quit"_s); }
    void Open(const QStringList& uris) override {
        m_journal.add(u"window: open "_s + uris.join(u' '));
        for (const QString& uri : uris) {
            // A folder's files, as the window's walk adds them.
            const QString path = QUrl(uri).toLocalFile();
            if (!QFileInfo(path).isDir()) {
                m_playlist.Append(path);
                continue;
            }
            for (const QString& name :
                 QDir(path).entryList({u"*.mp3"_s}, QDir::Files, QDir::Name)) {
                m_playlist.Append(QDir(path).filePath(name));
            }
        }
    }

private:
    Journal& m_journal;
    PlaylistModel& m_playlist;
};

struct Controlled : Player {
    ScriptedWindow window{journal, levels, playlist};
    Transport transport{navigator, media, playlist};
    PlayerMprisControl control{navigator, transport, media, playlist, levels, window};

    Controlled()
        : Player({u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.wav"_s}) {
        navigator.SetTrackButtons(true);
    }
    [[nodiscard]] QString Status() const {
        const MprisControl::State s = control.CurrentState();
        return MprisValues::PlaybackStatus(s.playState, s.position, s.track.length);
    }
    // Loads, starts and stops; the volume and rate that go with a start are left out.
    [[nodiscard]] QStringList MediaCalls() const {
        return journal.starting(u"media: SetMediaPath"_s) + journal.starting(u"media: St"_s);
    }
};

} // namespace

class tst_PlayerMprisControl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextAndPreviousAreTheTrackButtons();
    void playPauseAndStop();
    void playAfterRemovalsStartsWithTheFirst();
    void stateNamesTheLoadedTrack();
    void barsAndWindowGoThroughTheWindow();
    void openUri_data();
    void openUri();
    void changesAreAnnounced();
    void remoteCallsAreAnsweredAtOnceAndDoneInTurn();
};

void tst_PlayerMprisControl::nextAndPreviousAreTheTrackButtons() {
    Controlled p;
    p.control.Next();
    QCOMPARE(p.navigator.CurrentTrack(), 1);
    QCOMPARE(p.media.MediaPath(), u"/m/b.mp3"_s);
    p.control.Previous();
    p.control.Previous();
    QCOMPARE(p.media.MediaPath(), u"/m/c.wav"_s);
    // Disabled buttons: the keys do nothing either.
    p.navigator.SetTrackButtons(false);
    p.control.Next();
    QCOMPARE(p.media.MediaPath(), u"/m/c.wav"_s);
}

void tst_PlayerMprisControl::playPauseAndStop() {
    Controlled p;
    QCOMPARE(p.Status(), u"Stopped"_s);
    // Nothing loaded: Play loads the current track, which starts by itself.
    p.control.Play();
    QCOMPARE(p.media.MediaPath(), u"/m/a.mp3"_s);
    QCOMPARE(p.Status(), u"Playing"_s);
    p.media.SetTimes(30, 180);

    p.control.PlayPause();
    QCOMPARE(p.Status(), u"Paused"_s);
    p.journal.entries.clear();
    p.control.PlayPause();
    QCOMPARE(p.MediaCalls(), QStringList{u"media: Start()"_s});
    QCOMPARE(p.Status(), u"Playing"_s);

    // Stop reads as stopped, and the next Play loads the track afresh.
    p.control.Stop();
    QCOMPARE(p.Status(), u"Stopped"_s);
    QCOMPARE(p.control.CurrentState().position, 0.0);
    p.journal.entries.clear();
    p.control.Play();
    QCOMPARE(p.MediaCalls().value(0), u"media: SetMediaPath(/m/a.mp3)"_s);
    QCOMPARE(p.Status(), u"Playing"_s);

    // Pause while not playing changes nothing.
    p.control.Pause();
    p.journal.entries.clear();
    p.control.Pause();
    QVERIFY(p.MediaCalls().isEmpty());
}

void tst_PlayerMprisControl::playAfterRemovalsStartsWithTheFirst() {
    Controlled p;
    p.navigator.SetCurrentTrack(2);
    p.playlist.DeleteAt(2);
    p.control.Play();
    QCOMPARE(p.media.MediaPath(), u"/m/a.mp3"_s);

    Controlled empty;
    empty.playlist.DeleteAll();
    QVERIFY(!empty.control.CurrentState().canPlay);
    empty.control.Play();
    QVERIFY(empty.media.MediaPath().isEmpty());
}

void tst_PlayerMprisControl::stateNamesTheLoadedTrack() {
    QTemporaryDir dir;
    common::TagRecord record;
    record.artist = "Bj\xF6rk";
    record.title = "J\xF3ga";
    const std::string tag = common::BuildTagBlock(record);
    const QString tagged = testfiles::Write(
        dir.filePath(u"joga.mp3"_s), testfiles::AudioBytes(300) + QByteArray::fromStdString(tag));
    Controlled p;
    p.playlist.SetTexts({tagged, dir.filePath(u"Untagged Song.MP3"_s)});
    p.media.lengthOnLoad = 200;
    QCOMPARE(p.control.CurrentState().track.index, -1);

    p.control.Play();
    MprisControl::State state = p.control.CurrentState();
    QCOMPARE(state.track.index, 0);
    QCOMPARE(state.track.path, tagged);
    QCOMPARE(state.track.artist, u"Björk"_s);
    QCOMPARE(state.track.title, u"Jóga"_s);
    QCOMPARE(state.track.length, 200.0);
    QVERIFY(state.canPause);

    p.control.Next();
    state = p.control.CurrentState();
    QCOMPARE(state.track.index, 1);
    QVERIFY(state.track.title.isEmpty());
    QCOMPARE(state.track.displayName, u"Untagged Song"_s);
}

void tst_PlayerMprisControl::barsAndWindowGoThroughTheWindow() {
    Controlled p;
    p.control.SetVolumeBar(-2000);
    p.control.SetRate(1.234);
    p.control.SetRate(9);
    p.control.SetRate(0.001);
    p.control.Raise();
    p.control.Quit();
    QCOMPARE(p.journal.starting(u"window:"_s),
             (QStringList{u"window: volume -2000"_s, u"window: rate 123"_s, u"window: rate 200"_s,
                          u"window: rate 1"_s, u"window: raise"_s, u"window: quit"_s}));
    const MprisControl::State state = p.control.CurrentState();
    QCOMPARE(state.volumeBar, -2000);
    QCOMPARE(state.rate, 0.01);
}

void tst_PlayerMprisControl::openUri_data() {
    QTest::addColumn<QString>("uri"); // FILE: a file that exists; DIR: its folder; FIFO: a FIFO
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a local file") << u"FILE"_s << QString();
    QTest::newRow("remote") << u"http://example.org/a.mp3"_s
                            << u"Velmora plays local files only: http://example.org/a.mp3"_s;
    QTest::newRow("missing") << u"file:///m/gone.mp3"_s << u"No such file: /m/gone.mp3"_s;
    QTest::newRow("a folder") << u"DIR"_s << QString();
    QTest::newRow("a FIFO") << u"FIFO"_s << u"No such file: FIFO"_s;
}

// A refused URI changes nothing and shows nothing; a good file goes at the end and plays, as a
// double-click on its entry.
void tst_PlayerMprisControl::openUri() {
    QFETCH(QString, uri);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString file = testfiles::Write(dir.filePath(u"new.mp3"_s), testfiles::AudioBytes(64));
    QTemporaryDir other;
    const QString fifo = other.filePath(u"pipe.mp3"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    uri.replace(u"FILE"_s, QUrl::fromLocalFile(file).toString())
        .replace(u"FIFO"_s, QUrl::fromLocalFile(fifo).toString())
        .replace(u"DIR"_s, QUrl::fromLocalFile(dir.path()).toString());
    refusal.replace(u"FIFO"_s, fifo);
    Controlled p;
    p.control.Next();
    QCOMPARE(p.control.OpenUri(uri), refusal);
    if (!refusal.isEmpty()) {
        QVERIFY(p.journal.starting(u"window: open"_s).isEmpty());
        QCOMPARE(p.playlist.Count(), 3);
        QCOMPARE(p.media.MediaPath(), u"/m/b.mp3"_s);
        QVERIFY(p.notices.isEmpty());
        return;
    }
    QCOMPARE(p.playlist.Count(), 4);
    QCOMPARE(p.navigator.CurrentTrack(), 3);
    QCOMPARE(p.media.MediaPath(), file);
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Running));
}

void tst_PlayerMprisControl::changesAreAnnounced() {
    Controlled p;
    QSignalSpy changed(&p.control, &PlayerMprisControl::Changed);
    p.control.Play();
    QVERIFY(changed.count() >= 2); // the load's state changes and the new current track
    changed.clear();
    p.playlist.Append(u"/m/d.mp3"_s);
    QCOMPARE(changed.count(), 1);
    changed.clear();
    p.control.Stop();
    QVERIFY(changed.count() >= 1);
}

// What remote callers reach: answered before anything is done; a burst of steps, or of files to
// open, loads once, and what came in between keeps its place.
void tst_PlayerMprisControl::remoteCallsAreAnsweredAtOnceAndDoneInTurn() {
    QTemporaryDir dir;
    QStringList uris;
    for (const char* name : {"x.mp3", "y.mp3", "z.mp3"}) {
        uris << QUrl::fromLocalFile(testfiles::Write(dir.filePath(QLatin1StringView(name)), "a"))
                    .toString();
    }
    Controlled p;
    CommandQueue queue(p.waiter);
    QueuedMprisControl remote(p.control, queue);
    for (int i = 0; i < 1000; ++i) {
        remote.Next();
    }
    QCOMPARE(remote.OpenUri(uris[0]), QString());
    QCOMPARE(remote.OpenUri(uris[1]), QString());
    remote.Previous();
    QCOMPARE(remote.OpenUri(uris[2]), QString());
    QCOMPARE(remote.OpenUri(u"http://example.org/a.mp3"_s),
             u"Velmora plays local files only: http://example.org/a.mp3"_s);
    // Nothing has happened yet: the calls are answered, their commands wait their turn.
    QVERIFY(p.MediaCalls().isEmpty());
    QCOMPARE(queue.Pending(), 4);

    QTRY_COMPARE(queue.Pending(), 0);
    // 1,000 steps from the first of three: the second (1,000 mod 3 = 1), in one load; the two
    // files in one opening, the last of them playing; one step back; the third file.
    QCOMPARE(
        p.journal.starting(u"window: open"_s),
        (QStringList{u"window: open "_s + uris[0] + u' ' + uris[1], u"window: open "_s + uris[2]}));
    const auto loaded = [&dir](const char* name) {
        return u"media: SetMediaPath("_s + dir.filePath(QLatin1StringView(name)) + u')';
    };
    QCOMPARE(p.journal.starting(u"media: SetMediaPath"_s),
             (QStringList{u"media: SetMediaPath(/m/b.mp3)"_s, loaded("y.mp3"), loaded("x.mp3"),
                          loaded("z.mp3")}));
    QCOMPARE(p.navigator.CurrentTrack(), 5);
}

QTEST_GUILESS_MAIN(tst_PlayerMprisControl)
#include "tst_PlayerMprisControl.moc"
