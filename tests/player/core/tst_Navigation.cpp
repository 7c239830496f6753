/*
 * Follows the player from track to track: by the buttons, by a track's end, by double clicks and
 * after entries have been removed. The fixture supplies a playlist of three files unless a test
 * passes its own, and records captions, button states and notices. The navigator's current index
 * and the playlist are separate, so removing entries can leave the index past the end. Where a
 * test expects or rules out the automatic step to the next track, it calls Settle() before
 * checking.
 */
#include "../support/ControllerFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Navigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextAndPreviousWrap();
    void previousPastTheEndLoadsTheLast();
    void emptyPlaylistOnlyDisablesTheButtons();
    void trackThatEndsIsFollowedByTheNext();
    void stopBeforeTheEndDoesNotStepOn();
    void autoStartOffStopsTheLoadedTrack();
    void shortTrackWithAutoStartOffStepsOn();
    void fileThatCannotLoadEndsTheWait();
    void emptyEntryEndsTheWait();
    void volumeAndRateGoToMp3AndWav_data();
    void volumeAndRateGoToMp3AndWav();
    void doubleClickOnTheComponentRestarts();
    void doubleClickOnTheListPlaysTheFirstSelected();
    void removals();
    void deadFiles();
};

void tst_Navigation::nextAndPreviousWrap() {
    Player p;
    // Only the index is set; the wrap from 2 to 0 shows in the load that NextTrack does.
    p.navigator.SetCurrentTrack(2);
    p.navigator.NextTrack();
    QCOMPARE(p.navigator.CurrentTrack(), 0);
    QCOMPARE(p.Playing(), QStringLiteral("/m/a.mp3"));
    // The caption is the file's name without folder and extension.
    QCOMPARE(p.LastCaption(), QStringLiteral("a"));
    p.navigator.PreviousTrack();
    QCOMPARE(p.navigator.CurrentTrack(), 2);
    QCOMPARE(p.Playing(), QStringLiteral("/m/c.mp3"));
    p.navigator.PreviousTrack();
    QCOMPARE(p.Playing(), QStringLiteral("/m/b.mp3"));
}

// The step back from 7 must not lead to 6, which is past the end as well; it goes to the last
// entry, 2.
void tst_Navigation::previousPastTheEndLoadsTheLast() {
    Player p;
    p.navigator.SetCurrentTrack(7); // entries were removed after it was set
    p.navigator.PreviousTrack();
    QCOMPARE(p.navigator.CurrentTrack(), 2);
    QCOMPARE(p.Playing(), QStringLiteral("/m/c.mp3"));
}

void tst_Navigation::emptyPlaylistOnlyDisablesTheButtons() {
    Player p(QStringList{});
    p.navigator.NextTrack();
    p.navigator.PreviousTrack();
    // Each of the two calls reports the buttons as disabled once, and neither touches the media
    // player.
    QCOMPARE(p.buttons.size(), 2);
    QCOMPARE(p.buttons.last().at(0).toBool(), false);
    QVERIFY(p.journal.starting(QStringLiteral("media: SetMediaPath")).isEmpty());
}

void tst_Navigation::trackThatEndsIsFollowedByTheNext() {
    Player p;
    p.navigator.LoadTrack(0);
    p.media.ReachEnd();
    Player::Settle();
    QCOMPARE(p.navigator.CurrentTrack(), 1);
    QCOMPARE(p.Playing(), QStringLiteral("/m/b.mp3"));
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Running));
}

// A stop counts as the track's end only if position and length agree in whole seconds. Here 179 is
// not 180, so the player stays on the track.
void tst_Navigation::stopBeforeTheEndDoesNotStepOn() {
    Player p;
    p.navigator.LoadTrack(0);
    p.media.SetTimes(179.0, 180.0); // one whole second short of the end
    p.media.Stop();
    Player::Settle();
    QCOMPARE(p.navigator.CurrentTrack(), 0);
    QCOMPARE(p.Playing(), QStringLiteral("/m/a.mp3"));
}

void tst_Navigation::autoStartOffStopsTheLoadedTrack() {
    Player p;
    p.navigator.SetAutoStart(false);
    p.navigator.LoadTrack(1);
    Player::Settle();
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Stopped));
    QCOMPARE(p.navigator.CurrentTrack(), 1);
    QCOMPARE(p.LastCaption(), QStringLiteral("b"));
    // Loading starts the track, so with auto start off exactly one stop has to follow. At 0 of 180
    // seconds that stop is not taken for an end.
    QCOMPARE(p.journal.starting(QStringLiteral("media: Stop()")).size(), 1);
}

void tst_Navigation::shortTrackWithAutoStartOffStepsOn() {
    Player p;
    p.navigator.SetAutoStart(false);
    p.media.lengthOnLoad = 0.6;
    p.navigator.LoadTrack(0);
    // Restored before Settle() loads the second track, which would otherwise be 0.6 seconds long
    // too and be stepped over in the same way.
    p.media.lengthOnLoad = 180;
    // Stopped at 0 of 0.6 seconds: the whole seconds are equal, so it counts as played.
    Player::Settle();
    QCOMPARE(p.navigator.CurrentTrack(), 1);
    QCOMPARE(p.Playing(), QStringLiteral("/m/b.mp3"));
}

void tst_Navigation::fileThatCannotLoadEndsTheWait() {
    Player p;
    p.media.unloadable = {QStringLiteral("/m/b.mp3")};
    // The call has to return although the file never becomes ready. The index stays on the failed
    // entry, which is why the next step leads to the third one.
    p.navigator.LoadTrack(1);
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Stopped));
    QCOMPARE(p.LastCaption(), QStringLiteral("b"));
    p.navigator.NextTrack(); // and the player goes on with the next one
    QCOMPARE(p.Playing(), QStringLiteral("/m/c.mp3"));
}

void tst_Navigation::emptyEntryEndsTheWait() {
    // A record of blanks in a playlist file becomes an empty entry; nothing ever loads it.
    Player p({QString(), QStringLiteral("/m/b.mp3")});
    p.navigator.LoadTrack(0);
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::NoMedia));
    QCOMPARE(p.LastCaption(), QString());
}

void tst_Navigation::volumeAndRateGoToMp3AndWav_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("given");
    QTest::newRow("mp3") << QStringLiteral("/m/a.mp3") << true;
    QTest::newRow("MP3") << QStringLiteral("/M/A.MP3") << true;
    QTest::newRow("wav") << QStringLiteral("/m/a.wav") << true;
    QTest::newRow("mid") << QStringLiteral("/m/a.mid") << false;
    QTest::newRow("avi") << QStringLiteral("/m/a.avi") << false;
}

// The levels are set before the load, so what the media player ends up with was handed over by
// LoadTrack. The extension decides, in capitals or not; other types stay at volume 0 and rate 1.0.
void tst_Navigation::volumeAndRateGoToMp3AndWav() {
    QFETCH(QString, file);
    QFETCH(bool, given);
    Player p({file});
    p.levels.SetVolume(-1500);
    p.levels.SetRate(150);
    p.navigator.LoadTrack(0);
    QCOMPARE(p.media.VolumeLevel(), given ? -1500 : 0);
    QCOMPARE(p.media.PlaybackRate(), given ? 1.5 : 1.0);
}

void tst_Navigation::doubleClickOnTheComponentRestarts() {
    Player p;
    p.navigator.LoadTrack(0);
    QSignalSpy restart(&p.navigator, &Navigator::NewInstanceRequested);
    // Empties the playlist, unloads the track and asks once for a new instance.
    p.navigator.DblClick();
    QCOMPARE(p.playlist.Count(), 0);
    QCOMPARE(p.Playing(), QString());
    QCOMPARE(restart.size(), 1);
}

void tst_Navigation::doubleClickOnTheListPlaysTheFirstSelected() {
    Player p;
    p.navigator.LoadTrack(0);
    p.playlist.SetSelected(1, true);
    p.playlist.SetSelected(2, true);
    p.navigator.PlaySelected();
    // The running track is stopped before the selected one is loaded. Of the two selected entries
    // the first is played, and NextTrack goes on from there.
    QCOMPARE(p.journal.starting(QStringLiteral("media: Stop()")).size(), 1);
    QCOMPARE(p.Playing(), QStringLiteral("/m/b.mp3"));
    QCOMPARE(p.navigator.CurrentTrack(), 1);
    p.navigator.NextTrack();
    QCOMPARE(p.Playing(), QStringLiteral("/m/c.mp3"));

    // Nothing selected: only the stop.
    p.playlist.UnselectAll();
    p.navigator.PlaySelected();
    QCOMPARE(p.Playing(), QStringLiteral("/m/c.mp3"));
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Stopped));
}

void tst_Navigation::removals() {
    Player p;
    p.navigator.LoadTrack(2);
    p.commands.RemoveSelected(); // nothing selected: nothing removed, the buttons stay on
    QCOMPARE(p.playlist.Count(), 3);
    QCOMPARE(p.buttons.last().at(0).toBool(), true);
    p.playlist.SetSelected(2, true);
    p.commands.RemoveSelected();
    QCOMPARE(p.playlist.Count(), 2);
    // The index still says 2 although only entries 0 and 1 are left, so code that uses it has to
    // allow for an index past the end.
    QCOMPARE(p.navigator.CurrentTrack(), 2); // not adjusted, and the track plays on
    QCOMPARE(p.media.PlayState(), int(MediaPlayer::Running));
    p.commands.RemoveAllButSelected(); // nothing selected: the list empties
    QCOMPARE(p.playlist.Count(), 0);
    QCOMPARE(p.buttons.last().at(0).toBool(), false);

    p.commands.RemoveSelected();
    p.commands.RemoveAllButSelected();
    p.commands.RemoveAll(); // no message for "All"
    // Three calls on an empty list make two notices, and the earlier calls on a filled list made
    // none.
    QCOMPARE(p.notices.size(), 2);
    QCOMPARE(p.notices.at(0).icon, MessageBoxes::Icon::None);
    QCOMPARE(p.notices.at(0).title, QStringLiteral("Velmora98"));
    QCOMPARE(p.notices.at(0).text, QStringLiteral("No items in the playlist !!"));
    QCOMPARE(p.navigator.CurrentTrack(), 0);

    p.commands.SetPlaylistFileKnown(true);
    p.commands.NewPlaylist();
    QVERIFY(!p.commands.PlaylistFileKnown());
}

void tst_Navigation::deadFiles() {
    QTemporaryDir dir;
    // Creates an empty file on disk, since dead entries are found by looking there. A file that
    // cannot be written ends the program, because its absence would look like a dead entry.
    const auto file = [&dir](const char* name) {
        const QString path = dir.filePath(QLatin1StringView(name));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    };
    const QString a = file("a.mp3");
    const QString d = file("d.mp3");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("c.mp3")));
    // Two dead entries in a row go in one pass; a directory is dead too.
    Player p({a, dir.filePath(QStringLiteral("b.mp3")), dir.filePath(QStringLiteral("c.mp3")), d});
    p.navigator.LoadTrack(0);
    // Taking out the second entry moves the third into its place, so a loop that went straight on
    // to the next index would miss it.
    p.commands.RemoveDeadFiles();
    QCOMPARE(p.playlist.Texts(), (QStringList{a, d}));
    QCOMPARE(p.Playing(), a); // some left: the track plays on
    QVERIFY(p.notices.isEmpty());

    QVERIFY(QFile::remove(a));
    QVERIFY(QFile::remove(d));
    // Set to 1 so that the 0 checked below proves a reset.
    p.navigator.SetCurrentTrack(1);
    p.commands.RemoveDeadFiles();
    QCOMPARE(p.playlist.Count(), 0);
    QCOMPARE(p.Playing(), QString()); // the last one gone unloads the track
    QCOMPARE(p.navigator.CurrentTrack(), 0);
    QCOMPARE(p.buttons.last().at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(tst_Navigation)
#include "tst_Navigation.moc"
