/*
 * Checks how a path is turned into a caption, a tree title, an upper-case caption and a kind. One
 * table holds a path and its four expected results per row. Qt Test fills the table through
 * rules_data and then runs rules once for each row. A new case is therefore a single added row,
 * with all four results stated.
 */
#include "player/core/media/MediaFileName.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MediaFileName::Kind)

// Every rule the player reads from a name, over one table: each row checks all of them.
class tst_MediaFileName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
};

void tst_MediaFileName::rules_data() {
    using Kind = MediaFileName::Kind;
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("treeTitle");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<Kind>("kind");
    // Values must be streamed in the order the columns were added. The first four are all strings,
    // so swapping two of them would pass the type check and only show up as wrong expectations.
    const auto row = [](const char* name, const QString& path, const QString& caption,
                        const QString& treeTitle, const QString& upper, Kind kind) {
        QTest::newRow(name) << path << caption << treeTitle << upper << kind;
    };
    row("dots before mp3", u"/music/Best.Of.MP3.Band.mp3"_s, u"Best.Of"_s, u"Best.Of"_s,
        u"BEST.OF"_s, Kind::Mp3OrWav);
    row("upper case", u"/a/song.MP3"_s, u"song"_s, u"song"_s, u"SONG"_s, Kind::Mp3OrWav);
    // The caption is cut at ".mp3" wherever it stands in the name, while the kind follows the
    // ending, here ".bak".
    row("backup", u"/a/song.mp3.bak"_s, u"song"_s, u"song"_s, u"SONG"_s, Kind::Other);
    row("no mp3", u"/a/tune.mid"_s, u"tune.mid"_s, u"tune.mid"_s, u"TUNE.MID"_s, Kind::Midi);
    row("no directory", u"intro.wav"_s, u"intro.wav"_s, u"intro.wav"_s, u"INTRO.WAV"_s,
        Kind::Mp3OrWav);
    // The tree title cuts the whole path at its first ".mp3" before taking the last part:
    // "/a.mp3s/b.wav" becomes "/a", then "a". The caption drops the directory first, so it keeps
    // "b.wav".
    row("directory named mp3", u"/a.mp3s/b.wav"_s, u"b.wav"_s, u"a"_s, u"B.WAV"_s, Kind::Mp3OrWav);
    row("directory holding .MP3", u"/x/A.MP3S/B.MP3"_s, u"B"_s, u"A"_s, u"B"_s, Kind::Mp3OrWav);
    row("plain", u"/x/y/Song.mp3"_s, u"Song"_s, u"Song"_s, u"SONG"_s, Kind::Mp3OrWav);
    row("root", u"/a.mp3"_s, u"a"_s, u"a"_s, u"A"_s, Kind::Mp3OrWav);
    row("mixed case extension", u"/music/My Song.Mp3"_s, u"My Song"_s, u"My Song"_s, u"MY SONG"_s,
        Kind::Mp3OrWav);
    row("no .mp3: whole name", u"/music/Intro.wav"_s, u"Intro.wav"_s, u"Intro.wav"_s,
        u"INTRO.WAV"_s, Kind::Mp3OrWav);
    row("cut at the first .mp3", u"/m/a.mp3.b.mp3"_s, u"a"_s, u"a"_s, u"A"_s, Kind::Mp3OrWav);
    row("directory dots stay out", u"/m/x.mp3 dir/Tune.MP3"_s, u"Tune"_s, u"x"_s, u"TUNE"_s,
        Kind::Mp3OrWav);
    row("non-Latin letters", u"/m/björk.mp3"_s, u"björk"_s, u"björk"_s, u"BJÖRK"_s, Kind::Mp3OrWav);
    row("avi", u"/m/a.avi"_s, u"a.avi"_s, u"a.avi"_s, u"A.AVI"_s, Kind::Video);
    row("MPG", u"/M/CLIP.MPG"_s, u"CLIP.MPG"_s, u"CLIP.MPG"_s, u"CLIP.MPG"_s, Kind::Video);
    row("midi", u"/m/song.midi"_s, u"song.midi"_s, u"song.midi"_s, u"SONG.MIDI"_s, Kind::Midi);
    row("MID", u"/m/b.MID"_s, u"b.MID"_s, u"b.MID"_s, u"B.MID"_s, Kind::Midi);
    row("mod", u"/m/x.mod"_s, u"x.mod"_s, u"x.mod"_s, u"X.MOD"_s, Kind::Other);
    // The kind needs only the closing letters "mp3", but the cut needs the dot too, so the name
    // stays whole.
    row("no dot before the letters", u"/m/trackmp3"_s, u"trackmp3"_s, u"trackmp3"_s, u"TRACKMP3"_s,
        Kind::Mp3OrWav);
}

void tst_MediaFileName::rules() {
    QFETCH(QString, path);
    // QTEST leaves the function at the first mismatch, so later checks are skipped for that row.
    QTEST(MediaFileName::Caption(path), "caption");
    QTEST(MediaFileName::TreeTitle(path), "treeTitle");
    QTEST(MediaFileName::UpperCaption(path), "upper");
    QTEST(MediaFileName::KindOf(path), "kind");
}

QTEST_APPLESS_MAIN(tst_MediaFileName)
#include "tst_MediaFileName.moc"
