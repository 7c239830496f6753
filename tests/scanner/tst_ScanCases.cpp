// The scan's edge cases on real files, each through a whole run with scripted dialogs.
#include "FakeDesktop.h"
#include "RecordingDisplay.h"
#include "ScanFixture.h"
#include "ScriptedDialogs.h"

#include "scanner/window/ScanRunner.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds small directory trees on disk, runs complete scans over them and compares the database
// byte for byte. A data row names a tree and the settings; Build() lays the files out under
// "tree", the scripted dialogs supply the database and the directory, and ScanRunner does the
// rest. The recording display and the fake desktop then show whether the run cleaned up after
// itself and which viewer it tried. Answers must be set before RunScan(), which returns true for a
// finished scan and false when the database could not be written.
enum class Tree {
    Padded,       // Song.mp3: artist Abc, title Xyz, album Album, year 1998, comment "one  two"
    EmptyArtist,  // Song.mp3 with title Xyz only
    Untagged,     // Song.mp3 without a tag
    ShortFile,    // Song.mp3 of 60 bytes
    DotDirectory, // b.mp3 beside .hidden/a.mp3
    DirNamedMp3,  // a plain directory x.mp3 holding inner.mp3 (untagged)
    Symlinks, // link.mp3 -> a tagged file outside, dirlink.mp3 -> a directory, linkdir -> a tree
};

void Build(Tree tree, const ScanFixture& fx) {
    // The arguments go title, artist, album, year, comment, so the title precedes the artist here
    // while the usual template prints the artist first.
    const QByteArray padded = ScanFixture::Tag("Xyz", "Abc", "Album", "1998", "one  two");
    switch (tree) {
    case Tree::Padded:
        fx.File(u"tree/Song.mp3"_s, ScanFixture::Audio() + padded);
        break;
    case Tree::EmptyArtist:
        fx.File(u"tree/Song.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("Xyz", ""));
        break;
    case Tree::Untagged:
        fx.File(u"tree/Song.mp3"_s, ScanFixture::Audio(2000));
        break;
    case Tree::ShortFile:
        // 60 bytes cannot hold a 128-byte tag, so the file must be handled like one without a tag.
        fx.File(u"tree/Song.mp3"_s, ScanFixture::Audio(60));
        break;
    case Tree::DotDirectory:
        fx.File(u"tree/b.mp3"_s, ScanFixture::Audio() + padded);
        // If the walk entered the hidden directory, a line "No - No" would give it away.
        fx.File(u"tree/.hidden/a.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("No", "No"));
        break;
    case Tree::DirNamedMp3:
        fx.File(u"tree/x.mp3/inner.mp3"_s, ScanFixture::Audio());
        break;
    case Tree::Symlinks:
        fx.File(u"outside/real.mp3"_s, ScanFixture::Audio() + padded);
        // This file is reachable only through the two directory links, and its tag would reveal a
        // walk that follows them.
        fx.File(u"outside/sub/deep.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("No", "No"));
        // The directory holds nothing but links, so it has to be created before they are placed in
        // it.
        fx.Dir(u"tree"_s);
        fx.Link(fx.path(u"outside/real.mp3"_s), u"tree/link.mp3"_s);
        fx.Link(fx.path(u"outside/sub"_s), u"tree/dirlink.mp3"_s);
        fx.Link(fx.path(u"outside/sub"_s), u"tree/linkdir"_s);
        break;
    }
}

} // namespace

class tst_ScanCases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The default database name is resolved against the current directory, so it is pointed at a
    // temporary one and not at wherever the test was started.
    void init() { QVERIFY(QDir::setCurrent(m_work.path())); }
    void cases_data();
    void cases();
    void noFixedLimits();
    void viewer_data();
    void viewer();
    void failedWriteIsReported();

private:
    QTemporaryDir m_work; // the current directory, where "Database.txt" lands by default
};

void tst_ScanCases::cases_data() {
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<bool>("append");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("cancelSave");
    // "<DIR>" stands for the scanned directory, with its trailing '/'.
    QTest::addColumn<QByteArray>("expected");

    const QString standard = u"\u00A71 - \u00A72"_s;
    auto row = [&](const char* name, Tree tree, const QString& lineTemplate, bool quotes,
                   const QByteArray& expected, bool append = false, int runs = 1,
                   bool cancelSave = false) {
        // The values must follow the order of the columns above, which is not the order of the
        // lambda's parameters: the expected bytes come last here.
        QTest::newRow(name) << tree << lineTemplate << quotes << append << runs << cancelSave
                            << expected;
    };
    row("padded fields", Tree::Padded, standard, false, "Abc - Xyz\r\n");
    row("padded fields quoted", Tree::Padded, standard, true, "\"Abc - Xyz\"\r\n");
    row("empty artist keeps the separator", Tree::EmptyArtist, standard, false, " - Xyz\r\n");
    row("path and file", Tree::Padded, u"\u00A76\u00A77"_s, false, "<DIR>Song.mp3\r\n");
    row("text after the last placeholder", Tree::Padded, u"\u00A71 by \u00A72 here"_s, false,
        "Abc by Xyz\r\n");
    // The comment is "one  two", and two blanks end a field, so only "one" is left. The year and
    // album come out without their padding.
    row("every field", Tree::Padded, u"\u00A73/\u00A74/\u00A75/\u00A71"_s, false,
        "Album/1998/one/Abc\r\n");
    row("comment with two blanks", Tree::Padded, u"[\u00A75]"_s, false, "[one\r\n");
    row("no tag", Tree::Untagged, standard, false, "Song\r\n");
    row("no tag quoted", Tree::Untagged, standard, true, "\"Song\"\r\n");
    row("shorter than a tag", Tree::ShortFile, standard, false, "Song\r\n");
    row("dot directory", Tree::DotDirectory, standard, false, "Abc - Xyz\r\n");
    // The directory matches the file pattern by name but gets no line of its own; only the file
    // inside it does, by its bare name.
    row("directory named x.mp3", Tree::DirNamedMp3, u"\u00A76\u00A77"_s, false, "inner\r\n");
    // The link to a file is read through to its tag. The link to a directory that ends in .mp3 is
    // listed by name without a tag, and linkdir yields nothing.
    row("symbolic links", Tree::Symlinks, standard, false, "dirlink\r\nAbc - Xyz\r\n");
    row("append over two runs", Tree::Padded, standard, false, "Abc - Xyz\r\nAbc - Xyz\r\n", true,
        2);
    row("replace over two runs", Tree::Padded, standard, false, "Abc - Xyz\r\n", false, 2);
    // Cancelling the save dialog does not end the run: it writes to the default name, and in
    // append mode the second run adds to the same file.
    row("cancelled save dialog", Tree::Padded, standard, false, "Abc - Xyz\r\nAbc - Xyz\r\n", true,
        2, true);
}

void tst_ScanCases::cases() {
    QFETCH(Tree, tree);
    QFETCH(QString, lineTemplate);
    QFETCH(bool, quotes);
    QFETCH(bool, append);
    QFETCH(int, runs);
    QFETCH(bool, cancelSave);
    QFETCH(QByteArray, expected);

    ScanFixture fx;
    Build(tree, fx);
    ScriptedDialogs dialogs;
    FakeDesktop desktop;
    RecordingDisplay display;
    const QString database =
        cancelSave ? m_work.filePath(u"Database.txt"_s) : fx.path(u"database.txt"_s);
    // The working directory is shared by all rows, so a leftover default database would add its
    // lines to an appending row.
    QFile::remove(database);
    if (!cancelSave) {
        dialogs.saveAnswer = database;
    }
    dialogs.directoryAnswer = fx.path(u"tree"_s); // without its '/': the run adds it
    // One runner serves all runs of a row, so state kept from the first run would affect the
    // second.
    ScanRunner runner(dialogs, dialogs, desktop, display);
    for (int run = 0; run < runs; ++run) {
        const ScanSettings settings{lineTemplate, quotes, append, 1, {}};
        QVERIFY(runner.RunScan(settings));
    }

    // The fixture's path is known only now, and it is converted to bytes as file names are, since
    // the database holds bytes.
    expected.replace("<DIR>", QFile::encodeName(fx.path(u"tree/"_s)));
    QCOMPARE(ScanFixture::Contents(database), expected);
    QCOMPARE(runner.DatabaseName(), database);
    QCOMPARE(dialogs.saveStarts.constFirst(), m_work.filePath(u"Database.txt"_s));
    // Appending destroys nothing, so the save dialog has to ask about an existing file only when
    // it will be replaced.
    QCOMPARE(dialogs.askedBeforeReplacing.constFirst(), !append);
    QCOMPARE(dialogs.messages.size(), runs);
    QCOMPARE(dialogs.messages.constLast().title, u"Finished searching."_s);
    QCOMPARE(dialogs.messages.constLast().text, u"Would you like to view the database ?"_s);
    QCOMPARE(display.restored, runs);
    QCOMPARE(display.busy, 0);
    // Steps add up over the runs while the maximum is that of one run. The tree stays the same, so
    // two runs give twice the maximum.
    QCOMPARE(display.steps, display.maximum * std::uint64_t(runs));
    // The question about viewing was not answered with yes, so neither way of showing the database
    // may be tried.
    QVERIFY(desktop.started.isEmpty() && desktop.opened.isEmpty());
}

// Far more directories, subdirectories, path length and template than fixed buffers held.
void tst_ScanCases::noFixedLimits() {
    ScanFixture fx;
    for (int d = 0; d < 1100; ++d) {
        // Four digits with leading zeros give d0000 to d1099.
        fx.Dir(u"tree/wide/d%1"_s.arg(d, 4, 10, QLatin1Char('0')));
    }
    QString deep = u"tree/deep"_s;
    for (int level = 0; level < 12; ++level) {
        // Each level adds 33 characters with its slash, so twelve levels add 396 to the path.
        deep += u"/a-directory-name-of-thirty-chars"_s;
    }
    fx.File(deep + u"/Song.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag("Xyz", "Abc"));
    // Placed in the last of the 1100 directories, so a list cut short anywhere would lose this
    // line.
    fx.File(u"tree/wide/d1099/Last.mp3"_s, ScanFixture::Audio());

    ScriptedDialogs dialogs;
    FakeDesktop desktop;
    RecordingDisplay display;
    dialogs.saveAnswer = fx.path(u"database.txt"_s);
    dialogs.directoryAnswer = fx.path(u"tree"_s);
    ScanRunner runner(dialogs, dialogs, desktop, display);
    const QString longTemplate = u"a template longer than thirty-one characters: \u00A71 \u00A76"_s;
    QVERIFY(runner.RunScan({longTemplate, false, false, 1, {}}));

    const QByteArray expected = "a template longer than thirty-one characters: Abc " +
                                QFile::encodeName(fx.path(deep)) + "/\r\nLast\r\n";
    // Guards the test itself: if someone shortened the names or the template, the line would no
    // longer be long enough to prove anything.
    QVERIFY(expected.size() > 400);
    QCOMPARE(ScanFixture::Contents(fx.path(u"database.txt"_s)), expected);
}

void tst_ScanCases::viewer_data() {
    QTest::addColumn<QString>("viewerOnPath");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("openSucceeds");
    QTest::addColumn<bool>("expectStarted");
    QTest::addColumn<bool>("expectOpened");
    // The columns are what the fake desktop offers, then what the run is expected to try. A viewer
    // that starts makes the desktop's own opener unnecessary.
    QTest::newRow("notepad98.exe on PATH")
        << u"/opt/bin/notepad98.exe"_s << true << true << true << false;
    // A failed start is recorded too, so both attempts are expected here: first the viewer, then
    // the desktop.
    QTest::newRow("notepad98.exe that fails")
        << u"/opt/bin/notepad98.exe"_s << false << true << true << true;
    QTest::newRow("desktop viewer") << QString() << true << true << false << true;
    QTest::newRow("no viewer at all") << QString() << true << false << false << true;
}

void tst_ScanCases::viewer() {
    QFETCH(QString, viewerOnPath);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, openSucceeds);
    QFETCH(bool, expectStarted);
    QFETCH(bool, expectOpened);

    ScanFixture fx;
    fx.File(u"tree/Song.mp3"_s, ScanFixture::Audio());
    ScriptedDialogs dialogs;
    FakeDesktop desktop;
    RecordingDisplay display;
    desktop.viewerOnPath = viewerOnPath;
    desktop.startSucceeds = startSucceeds;
    desktop.openSucceeds = openSucceeds;
    // A blank in the name: it must reach the viewer as one argument.
    const QString database = fx.path(u"my database.txt"_s);
    dialogs.saveAnswer = database;
    dialogs.directoryAnswer = fx.path(u"tree"_s);
    // The answer yes to the question after the scan is what sets the search for a viewer going.
    dialogs.questionAnswer = true;
    ScanRunner runner(dialogs, dialogs, desktop, display);
    QVERIFY(runner.RunScan({u"\u00A71"_s, false, false, 1, {}}));

    QCOMPARE(desktop.started,
             expectStarted ? QStringList{viewerOnPath + u'|' + database} : QStringList{});
    QCOMPARE(desktop.opened,
             expectOpened ? QList<QUrl>{QUrl::fromLocalFile(database)} : QList<QUrl>{});
    // When nothing could show the database the user hears so, and where it is.
    const bool shown = (expectStarted && startSucceeds) || openSucceeds;
    QCOMPARE(dialogs.messages.size(), shown ? 1 : 2);
    if (!shown) {
        QCOMPARE(dialogs.messages.constLast().text,
                 u"No viewer could be started. The database is "_s + database);
    }
}

// A database that cannot take the lines is an error, not "Finished searching.".
void tst_ScanCases::failedWriteIsReported() {
    // On Linux this device can be opened, but writing to it fails as if the disk were full, so the
    // error comes after a successful open.
    if (!QFileInfo::exists(u"/dev/full"_s)) {
        QSKIP("no /dev/full here");
    }
    ScanFixture fx;
    // Lines of "Song0" to "Song49" with CR LF make only 390 bytes, so a buffering writer may meet
    // the error no earlier than its flush, and that must be noticed too.
    for (int i = 0; i < 50; ++i) {
        fx.File(u"tree/Song%1.mp3"_s.arg(i), ScanFixture::Audio());
    }
    ScriptedDialogs dialogs;
    FakeDesktop desktop;
    RecordingDisplay display;
    dialogs.saveAnswer = u"/dev/full"_s;
    dialogs.directoryAnswer = fx.path(u"tree"_s);
    ScanRunner runner(dialogs, dialogs, desktop, display);
    QVERIFY(!runner.RunScan({u"\u00A71"_s, false, true, 1, {}}));
    // Only the warning: the question about viewing the database must not follow a failed write.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.constFirst().kind, u"warning"_s);
    QCOMPARE(dialogs.messages.constFirst().text, u"Error writing database..."_s);
    QCOMPARE(display.busy, 0);
}

QTEST_GUILESS_MAIN(tst_ScanCases)
#include "tst_ScanCases.moc"
