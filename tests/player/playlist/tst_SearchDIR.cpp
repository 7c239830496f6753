/*
 * Builds a small directory tree on disk once, then checks the tree walk by itself and the adding
 * of folders and files through a player made of fakes. Each test but the walk creates its own
 * Adding, scripts the dialog answers, calls AddDirectory or AddFiles, and reads the playlist, the
 * recorded signals, the notices and the journal. The tree is only read after initTestCase, so its
 * counts hold whichever test runs first.
 */
#include "../support/ControllerFixture.h"
#include "../support/ScriptedFileDialogs.h"
#include "../support/ScriptedFolderBrowser.h"
#include "player/playlist/SearchDIR.h"
#include "player/playlist/TreeSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Adding files and directory trees over the controller, with scripted dialogs.
class tst_SearchDIR : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void treeIsWalkedDepthFirst();
    void addDirectoryLoadsTheFirstAndCounts();
    void emptyDirectoryCountsItself();
    void cancelledFolderChangesNothing();
    void addFilesToAnEmptyPlaylist();
    void addFilesToAFullPlaylist();

private:
    void Touch(const QString& relative);

    QTemporaryDir m_dir;
    // The folder to search, without a trailing slash; the walk test relies on that when it cuts
    // this prefix off.
    QString m_root;
};

namespace {

// Member order matters: search is built from trees, files and folders, and busy connects to trees,
// so those come first. The Player base has by then built the journal, waiter, commands and
// messages they use.
struct Adding : Player {
    ScriptedFileDialogs files{journal};
    ScriptedFolderBrowser folders{journal};
    TreeSearch trees{waiter};
    SearchDIR search{commands, trees, messages, files, folders};
    QSignalSpy busy{&trees, &TreeSearch::SearchingChanged};

    using Player::Player;
};

} // namespace

// Creates an empty file below m_dir, its parent directories first, since opening a file does not
// create them. A failed QVERIFY returns only from this helper, but it still fails initTestCase,
// and Qt Test then skips the tests.
void tst_SearchDIR::Touch(const QString& relative) {
    const QString path = m_dir.filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Three directories with twelve MP3 files in mixed case, one of them a link to a file; a
// dot directory, a link loop and a text file that all add nothing.
void tst_SearchDIR::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("music"));
    // Eleven of these count: three in music, four in sub and four in deeper; z-link.mp3 below is
    // the twelfth. The file in elsewhere lies outside music, so the walk can reach it only through
    // that link.
    for (const char* name :
         {"music/a.mp3", "music/B.MP3", "music/c.Mp3", "music/notes.txt", "music/sub/d.mp3",
          "music/sub/e.MP3", "music/sub/f.mp3", "music/sub/g.mp3", "music/sub/deeper/h.mp3",
          "music/sub/deeper/i.mp3", "music/sub/deeper/j.mp3", "music/sub/deeper/k.mp3",
          "music/.hidden/x.mp3", "elsewhere/real.mp3"}) {
        Touch(QString::fromUtf8(name));
    }
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("elsewhere/real.mp3")),
                        m_root + QStringLiteral("/z-link.mp3")));
    // Both links lead back to music, so following them would visit directories again. The second
    // one also ends in .mp3, which shows that a matching name alone does not make a file.
    QVERIFY(QFile::link(m_root, m_root + QStringLiteral("/sub/loop")));
    QVERIFY(QFile::link(m_root, m_root + QStringLiteral("/sub/loop.mp3")));
}

void tst_SearchDIR::treeIsWalkedDepthFirst() {
    const TreeSearch::Found found = TreeSearch::CollectMp3Files(m_root);
    // The chosen folder counts too: music, sub and deeper.
    QCOMPARE(found.directories, 3);
    QStringList names;
    for (const QString& file : found.files) {
        // The extra one drops the slash: with a root of /t/music, 8 characters, /t/music/sub/d.mp3
        // becomes sub/d.mp3.
        names << file.mid(m_root.size() + 1);
    }
    // The files of a directory come before those of its subdirectories, and capitals sort before
    // small letters, so B.MP3 precedes a.mp3.
    QCOMPARE(names.join(QLatin1Char(' ')),
             QStringLiteral("B.MP3 a.mp3 c.Mp3 z-link.mp3 sub/d.mp3 sub/e.MP3 sub/f.mp3 "
                            "sub/g.mp3 sub/deeper/h.mp3 sub/deeper/i.mp3 sub/deeper/j.mp3 "
                            "sub/deeper/k.mp3"));
    // A trailing "/" on the chosen folder changes nothing; no "//" appears.
    QCOMPARE(TreeSearch::CollectMp3Files(m_root + QLatin1Char('/')).files, found.files);
}

void tst_SearchDIR::addDirectoryLoadsTheFirstAndCounts() {
    Adding a(QStringList{});
    // Any number but 0 would do: it shows below that adding a folder leaves the current track
    // alone, while AddFiles on an empty playlist sets it to 0.
    a.navigator.SetCurrentTrack(5);
    a.folders.answers = {m_root};
    a.search.AddDirectory();
    QCOMPARE(a.journal.starting(QStringLiteral("dialog")),
             QStringList{QStringLiteral(
                 "dialog: folder \"Subdirectories will be automatically searched for MP3s!!!\"")});
    QCOMPARE(a.playlist.Count(), 12);
    QCOMPARE(a.Playing(), m_root + QStringLiteral("/B.MP3")); // as the file system names it
    QCOMPARE(a.LastCaption(), QStringLiteral("B"));
    QCOMPARE(a.navigator.CurrentTrack(), 5);
    QCOMPARE(a.buttons.last().at(0).toBool(), true);
    // Exactly one true and one false: the search is announced once at its start and once at its
    // end.
    QCOMPARE(a.busy.size(), 2);
    QCOMPARE(a.busy.at(0).at(0).toBool(), true);
    QCOMPARE(a.busy.at(1).at(0).toBool(), false);
    QCOMPARE(a.notices.last().text,
             QStringLiteral(" 3 directories has(ve) been searched.\n\r 12 file(s) has(ve) been "
                            "found."));

    // Added again to a playlist that has entries: appended, the player left alone.
    a.folders.answers = {m_root};
    a.search.AddDirectory();
    // 12 + 12: files already in the playlist are added a second time.
    QCOMPARE(a.playlist.Count(), 24);
    // The journal is not cleared between the two calls, so the one entry is the load from the
    // first.
    QCOMPARE(a.journal.starting(QStringLiteral("media: SetMediaPath")).size(), 1);
}

void tst_SearchDIR::emptyDirectoryCountsItself() {
    QTemporaryDir empty;
    Adding a(QStringList{});
    a.folders.answers = {empty.path()};
    a.search.AddDirectory();
    QCOMPARE(a.notices.last().text,
             QStringLiteral(" 1 directories has(ve) been searched.\n\r 0 file(s) has(ve) been "
                            "found."));
    // With no file found nothing is loaded, so neither the track buttons nor the media component
    // hear of it.
    QVERIFY(a.buttons.isEmpty());
    QVERIFY(a.journal.starting(QStringLiteral("media:")).isEmpty());
}

void tst_SearchDIR::cancelledFolderChangesNothing() {
    Adding a;
    // No answer is scripted, so the dialog returns an empty name, which counts as a cancel; the
    // three default entries stay and no search starts.
    a.search.AddDirectory();
    QCOMPARE(a.playlist.Count(), 3);
    QVERIFY(a.notices.isEmpty());
    QVERIFY(a.busy.isEmpty());
}

void tst_SearchDIR::addFilesToAnEmptyPlaylist() {
    Adding a(QStringList{});
    QStringList chosen;
    for (int i = 0; i < 200; ++i) { // no limit of 128
        // The directory name contains .MP3 as well, to catch a caption that is cut at the wrong
        // place.
        chosen << QStringLiteral("/x/A.MP3S/%1.mp3").arg(i);
    }
    a.files.answers = {chosen};
    a.navigator.SetCurrentTrack(7);
    a.search.AddFiles();
    const FileDialogs::Options& asked = a.files.seen.front();
    QCOMPARE(asked.title, QStringLiteral("Choose files to add to playlist (multiselect support):"));
    QCOMPARE(asked.filters.size(), std::size_t(2));
    QCOMPARE(asked.filters.at(0).first,
             QStringLiteral("Multimedia Files (*.avi,*.mpg,*.wav,*.mid,*.mod)"));
    QCOMPARE(asked.filters.at(0).second, QStringLiteral("*.avi;*.mpg;*.wav;*.mid;*.mod"));
    QCOMPARE(asked.filters.at(1).first, QStringLiteral("MPEG1 Layer 3 Files (*.mp3)"));
    QCOMPARE(asked.selectedFilter, 1);
    QCOMPARE(a.playlist.Texts(), chosen);
    QCOMPARE(a.Playing(), chosen.first());
    QCOMPARE(a.navigator.CurrentTrack(), 0);
    QCOMPARE(a.LastCaption(), QStringLiteral("0")); // the file's own name, not the directory's
    QCOMPARE(a.buttons.last().at(0).toBool(), true);
}

void tst_SearchDIR::addFilesToAFullPlaylist() {
    Adding a;
    a.navigator.SetCurrentTrack(2);
    // One answer for two openings: the first adds a file to the three default entries, the second
    // finds the script empty.
    a.files.answers = {{QStringLiteral("/n/x.mp3")}};
    a.search.AddFiles();
    a.search.AddFiles(); // cancelled: nothing
    QCOMPARE(a.playlist.Count(), 4);
    QVERIFY(a.journal.starting(QStringLiteral("media:")).isEmpty());
    QCOMPARE(a.navigator.CurrentTrack(), 2);
}

// The fakes need an application object for timers and event passes, but no window.
QTEST_GUILESS_MAIN(tst_SearchDIR)
#include "tst_SearchDIR.moc"
