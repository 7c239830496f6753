/*
 * Runs TagEditor against fake host, view and message objects and real files in a temporary
 * directory, and compares the bytes on disk after each session. A test fills in the host's
 * playlist, selection and media path, queues the user's actions, and then calls one of the two
 * edit methods, which returns when the session is over. Messages and player steps land in the
 * host's journal in the order they happen, while m_record keeps what the view was told. The order
 * of setup matters, since the edit call runs the queued actions before it returns.
 */
#include "FakeTagEditor.h"
#include "TestFiles.h"
#include "player/tags/TagEditor.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_TagEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noFileInPlayer();
    void untaggedFileGetsBlanks();
    void okLeavesTheFileAlone();
    void yearAndNulFilledFieldsRoundTrip();
    void saveKeepsGenreAndTrack_data();
    void saveKeepsGenreAndTrack();
    void captionNamesAnId3v2Tag();
    void codePages_data();
    void codePages();
    void selectedEntriesInOrder();
    void playingFileInALongerList();
    void singleEntryIsReloaded();
    void emptyPlaylistWritesNothing();
    void unreadableAndUnwritableFiles();
    void secondRequestBringsTheEditorToTheFront();
    void programEndingDuringTheWait();

private:
    [[nodiscard]] FakeTagEditorView& View() { return *m_view; }
    [[nodiscard]] QString Tagged(const QString& name, const QByteArray& title);

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeTagEditorHost m_host;
    FakeTagMessages m_messages{m_host.journal};
    // Kept outside the view, so that its counts and captions can still be read after the editor
    // has closed the window.
    FakeTagEditorView::Record m_record;
    // Not owned: the editor holds the view. It is null until the factory in init() has run, so
    // View() may only be used from actions that run while the window is open.
    FakeTagEditorView* m_view = nullptr;
    std::unique_ptr<TagEditor> m_editor;
};

namespace {

// Pads on the right or cuts to exactly the given length: an 8-byte text in a field of 30 gets 22
// fillers.
QByteArray Field(const QByteArray& text, int length, char filler = ' ') {
    return text.leftJustified(length, filler, true);
}

// Builds a whole ID3v1 tag of 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, with album and comment
// empty. The last byte, the genre, is a blank (32) whatever the filler is.
QByteArray Tag(const QByteArray& title, const QByteArray& artist = {}, const QByteArray& year = {},
               char filler = ' ') {
    return "TAG" + Field(title, 30, filler) + Field(artist, 30, filler) + Field({}, 30, filler) +
           Field(year, 4, filler) + Field({}, 30, filler) + " ";
}

TagFields Fields(const QString& title, const QString& artist = {}) {
    TagFields fields;
    fields.title = title;
    fields.artist = artist;
    return fields;
}

} // namespace

void tst_TagEditor::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Assigned rather than built anew, so the journal that m_messages was given at construction
    // stays the same object.
    m_host = FakeTagEditorHost();
    m_record = {};
    m_view = nullptr;
    // The editor calls this when it needs a window. The raw pointer is noted before ownership
    // passes to the editor.
    m_editor = std::make_unique<TagEditor>(m_host, m_messages, [this] {
        auto view = std::make_unique<FakeTagEditorView>(m_record);
        m_view = view.get();
        return view;
    });
}

void tst_TagEditor::cleanup() {
    m_editor.reset();
}

// Writes 500 bytes of audio followed by a tag with only a title, and returns the path of the file.
QString tst_TagEditor::Tagged(const QString& name, const QByteArray& title) {
    return testfiles::Write(m_dir->filePath(name), testfiles::AudioBytes(500) + Tag(title));
}

void tst_TagEditor::noFileInPlayer() {
    m_editor->EditLoadedFile();
    QCOMPARE(m_host.journal,
             QStringList{QStringLiteral("message: exclamation Velmora98: No file in player!")});
    // The request is turned down before a view is opened.
    QCOMPARE(m_record.opened, 0);
}

void tst_TagEditor::untaggedFileGetsBlanks() {
    const QByteArray audio = testfiles::AudioBytes(300);
    const QString path = testfiles::Write(m_dir->filePath(u"plain.mp3"_s), audio);
    // The second entry is never created on disk. It only makes the playlist longer than one, so
    // the save does not take the release and reload steps of a single entry.
    m_host.entries = {path, m_dir->filePath(u"other.mp3"_s)};
    m_host.mediaPath = path;
    // The fake host takes these from the list, in order, while the editor waits for the user.
    m_host.userActions = {[this] { View().PressSave(); }};
    m_editor->EditLoadedFile();

    QCOMPARE(m_record.shown, QList<TagFields>{TagFields()});
    QCOMPARE(m_record.captions, QStringList{path});
    // A new tag has no genre (255), not genre 32.
    QCOMPARE(testfiles::Read(path), audio + Tag({}).chopped(1) + "\xFF");
    QCOMPARE(m_record.closed, 1);
    QVERIFY(!m_editor->IsOpen());
}

void tst_TagEditor::okLeavesTheFileAlone() {
    const QString path = Tagged(u"song.mp3"_s, "Old");
    const QByteArray before = testfiles::Read(path);
    m_host.entries = {path, path};
    m_host.mediaPath = path;
    m_host.userActions = {[this] {
        View().Type(Fields(u"New"_s));
        View().PressOk();
    }};
    m_editor->EditLoadedFile();
    QCOMPARE(m_record.shown.value(0).title, QStringLiteral("Old"));
    QCOMPARE(testfiles::Read(path), before);
    // An empty journal shows that OK also leaves the player alone: no track change, no reload and
    // no message.
    QCOMPARE(m_host.journal, QStringList());
}

void tst_TagEditor::yearAndNulFilledFieldsRoundTrip() {
    const QByteArray audio = testfiles::AudioBytes(400);
    const QString path = testfiles::Write(m_dir->filePath(u"nul.mp3"_s),
                                          audio + Tag("Abc", "Bj\xF6rk", "1998", '\0'));
    m_host.entries = {path, m_dir->filePath(u"b.mp3"_s)};
    // The player holds another file than the one edited, so the save is a plain write with no
    // player steps.
    m_host.mediaPath = m_dir->filePath(u"b.mp3"_s);
    m_host.selected = {true, false};
    m_host.userActions = {[this] { View().PressSave(); }};
    m_editor->EditSelectedEntries();

    const TagFields shown = m_record.shown.value(0);
    QCOMPARE(shown.title, QStringLiteral("Abc"));
    QCOMPARE(shown.artist, QStringLiteral("Björk"));
    QCOMPARE(shown.year, QStringLiteral("1998"));
    // What followed the NULs is gone, and the fields come back padded with blanks.
    QCOMPARE(testfiles::Read(path), audio + Tag("Abc", "Bj\xF6rk", "1998"));
}

void tst_TagEditor::saveKeepsGenreAndTrack_data() {
    QTest::addColumn<QByteArray>("oldComment"); // the 30 bytes of the file's comment
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    // An ID3v1.1 comment: 28 bytes of text, a NUL, then the track number 7, which makes 30.
    const QByteArray track7 = Field("Old", 28) + '\0' + '\x07';
    QTest::newRow("ID3v1.1, short comment")
        << track7 << u"Old"_s << u"New note"_s << Field("New note", 28) + '\0' + '\x07';
    QTest::newRow("ID3v1.1, comment of 28 bytes")
        << track7 << u"Old"_s << QString(28, u'c') << QByteArray(28, 'c') + '\0' + '\x07';
    // The 29th character needs the place of the NUL that marks a track, so the track number is
    // given up and a blank fills the last byte. One character fewer, as in the row above, and the
    // track survives.
    QTest::newRow("ID3v1.1, comment of 29 bytes")
        << track7 << u"Old"_s << QString(29, u'c') << QByteArray(29, 'c') + ' ';
    // No NUL stands before the last byte here, so all 30 bytes are text and a shorter comment is
    // padded over the full field.
    QTest::newRow("ID3v1.0") << QByteArray(30, 'x') << QString(30, u'x') << u"New note"_s
                             << Field("New note", 30);
    // Byte 126 NUL: no track, and the NULs end the comment as in any field.
    QTest::newRow("NUL-filled") << Field("Old", 30, '\0') << u"Old"_s << u"New"_s
                                << Field("New", 30);
}

void tst_TagEditor::saveKeepsGenreAndTrack() {
    QFETCH(QByteArray, oldComment);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    const QByteArray audio = testfiles::AudioBytes(400);
    // The 97 bytes before the comment. With 30 bytes of comment and the genre byte they make up
    // the 128 of a tag.
    const QByteArray head =
        "TAG" + Field("Title", 30) + Field("Artist", 30) + Field({}, 30) + Field("1999", 4);
    // Genre 17: neither shown nor edited, so no save may change it.
    const QString path =
        testfiles::Write(m_dir->filePath(u"genre.mp3"_s), audio + head + oldComment + '\x11');
    m_host.entries = {path, m_dir->filePath(u"b.mp3"_s)};
    m_host.mediaPath = m_dir->filePath(u"b.mp3"_s);
    m_host.selected = {true, false};
    m_host.userActions = {[this, typed] {
        // Starts from the fields as shown and changes only the comment, so any other difference on
        // disk would come from the save itself.
        TagFields fields = View().Fields();
        fields.comment = typed;
        View().Type(fields);
        View().PressSave();
    }};
    m_editor->EditSelectedEntries();

    QCOMPARE(m_record.shown.value(0).comment, shown);
    QCOMPARE(testfiles::Read(path), audio + head + written + '\x11');
}

void tst_TagEditor::captionNamesAnId3v2Tag() {
    // An ID3v2.3 header with an empty tag, then audio and an ID3v1 tag.
    const QByteArray id3v2 = QByteArray("ID3\x03\0\0\0\0\0\0", 10);
    const QString both = testfiles::Write(m_dir->filePath(u"both.mp3"_s),
                                          id3v2 + testfiles::AudioBytes(300) + Tag("T"));
    const QString plain = Tagged(u"plain.mp3"_s, "T");
    m_host.entries = {both, plain};
    m_host.selected = {true, true};
    // One OK for each of the two selected files.
    m_host.userActions = {[this] { View().PressOk(); }, [this] { View().PressOk(); }};
    m_editor->EditSelectedEntries();
    // Only the first file has both kinds of tag, so only its caption gets the suffix.
    QCOMPARE(m_record.captions,
             (QStringList{both + u" - ID3v1 of a file that also has an ID3v2 tag"_s, plain}));
}

void tst_TagEditor::codePages_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QByteArray>("storedArtist");
    QTest::addColumn<QString>("shownArtist");
    QTest::addColumn<QString>("typedTitle");
    QTest::addColumn<QByteArray>("writtenTitle");

    QTest::newRow("windows-1251") << u"windows-1251"_s << QByteArray("\xCA\xE8\xED\xEE")
                                  << u"Кино"_s << u"Группа крови"_s
                                  << QByteArray("\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8");
    // The same four bytes as in the row above, read in another page, show as Êèíî. Cyrillic has no
    // place in windows-1252, so each of the four typed characters is written as a question mark.
    QTest::newRow("windows-1251 bytes, by default")
        << u"windows-1252"_s << QByteArray("\xCA\xE8\xED\xEE") << u"Êèíî"_s << u"Кино"_s
        << QByteArray("????");
    QTest::newRow("koi8-r") << u"koi8-r"_s << QByteArray("\xEB\xC9\xCE\xCF") << u"Кино"_s
                            << u"Все"_s << QByteArray("\xF7\xD3\xC5");
    QTest::newRow("greek") << u"windows-1253"_s << QByteArray("\xA2\xEB\xF6\xE1") << u"Άλφα"_s
                           << u"βήτα"_s << QByteArray("\xE2\xDE\xF4\xE1");
    QTest::newRow("polish") << u"windows-1250"_s << QByteArray("Ja\x9F\xF1") << u"Jaźń"_s
                            << u"Łódź"_s << QByteArray("\xA3\xF3\x64\x9F");
    // Eighteen characters of two bytes each: fifteen fit in the field, none is cut in half.
    QTest::newRow("shift-jis") << u"shift-jis"_s << QByteArray("\x83\x5C\x83\x6A\x81\x5B")
                               << u"ソニー"_s << u"日本語日本語日本語日本語日本語日本語"_s
                               << QByteArray("\x93\xFA\x96\x7B\x8C\xEA").repeated(5);
    QTest::newRow("utf-8") << u"utf-8"_s << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
                           << u"räksmörgås"_s << u"Кино"_s
                           << QByteArray("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE");
    // Only the accented letter takes two bytes: four characters become five bytes.
    QTest::newRow("utf-8, western text")
        << u"utf-8"_s << QByteArray("Abc") << u"Abc"_s << u"Jóga"_s << QByteArray("J\xC3\xB3ga");
}

void tst_TagEditor::codePages() {
    QFETCH(QString, codePage);
    QFETCH(QByteArray, storedArtist);
    QFETCH(QString, shownArtist);
    QFETCH(QString, typedTitle);
    QFETCH(QByteArray, writtenTitle);
    const QByteArray audio = testfiles::AudioBytes(400);
    const QString path =
        testfiles::Write(m_dir->filePath(u"song.mp3"_s), audio + Tag("x", storedArtist));
    m_host.codePage = common::CodePage::FromName(codePage.toStdString()).value();
    m_host.entries = {path, m_dir->filePath(u"other.mp3"_s)};
    m_host.mediaPath = path;
    m_host.userActions = {[this, shownArtist, typedTitle] {
        // Types a new title but repeats the artist exactly as it was shown, so the save has to
        // encode both.
        View().Type(Fields(typedTitle, shownArtist));
        View().PressSave();
    }};
    m_editor->EditLoadedFile();

    QCOMPARE(m_record.shown.value(0).artist, shownArtist);
    // The window is told the page the fields are in, each time it is given them.
    QCOMPARE(m_record.codePages, QList<common::CodePage>(m_record.shown.size(), m_host.codePage));
    // The artist, read in the page and written back in it, keeps its bytes.
    QCOMPARE(testfiles::Read(path), audio + Tag(writtenTitle, storedArtist));
}

void tst_TagEditor::selectedEntriesInOrder() {
    const QString a = Tagged(u"a.mp3"_s, "First");
    const QString b = Tagged(u"b.mp3"_s, "Second");
    const QString c = Tagged(u"c.mp3"_s, "Skipped");
    const QString d = Tagged(u"d.mp3"_s, "Fourth");
    const QByteArray aBefore = testfiles::Read(a);
    const QByteArray dBefore = testfiles::Read(d);
    m_host.entries = {a, b, c, d};
    m_host.selected = {true, true, false, true};
    // Three actions for three selected files. The unselected c.mp3 takes none, so the last one is
    // for d.mp3.
    m_host.userActions = {[this] { View().PressOk(); },
                          [this] {
                              View().Type(Fields(u"Changed"_s));
                              View().PressSave();
                          },
                          [this] { View().PressOk(); }};
    m_editor->EditSelectedEntries();

    QCOMPARE(m_record.captions, (QStringList{a, b, d}));
    QCOMPARE(m_record.shown.value(2).title, QStringLiteral("Fourth"));
    // One window serves all three files: it is opened and closed once but given the focus for each
    // file.
    QCOMPARE(m_record.focused, 3);
    QCOMPARE(m_record.opened, 1);
    QCOMPARE(m_record.closed, 1);
    QCOMPARE(testfiles::Read(a), aBefore);
    // Type() replaces all the fields, so everything but the title is blank afterwards.
    QCOMPARE(testfiles::Read(b).right(128), Tag("Changed"));
    QCOMPARE(testfiles::Read(d), dBefore);
}

void tst_TagEditor::playingFileInALongerList() {
    const QString a = Tagged(u"a.mp3"_s, "A");
    // The mixed case and the extension matter: the caption expected below is the file name in
    // capitals without its extension.
    const QString b = Tagged(u"My Song.Mp3"_s, "B");
    m_host.entries = {a, b};
    m_host.selected = {true, false};
    m_host.mediaPath = a;
    QByteArray tailWhenSwitched;
    // Reads the edited file at the moment the player is given another path, which shows whether
    // the write had already happened.
    m_host.onSetMediaPath = [&](const QString&) {
        tailWhenSwitched = testfiles::Read(a).right(128);
    };
    m_host.userActions = {[this] {
        View().Type(Fields(u"Saved"_s));
        View().PressSave();
    }};
    m_editor->EditSelectedEntries();

    QCOMPARE(m_host.journal,
             (QStringList{QStringLiteral("current track: 1"), QStringLiteral("media path: ") + b,
                          QStringLiteral("Player1: MY SONG")}));
    // The old title was still on disk at the switch: the player lets go of the file first, and
    // only then is the tag written.
    QCOMPARE(tailWhenSwitched, Tag("A"));
    QCOMPARE(testfiles::Read(a).right(128), Tag("Saved"));
}

void tst_TagEditor::singleEntryIsReloaded() {
    const QString a = Tagged(u"a.mp3"_s, "A");
    m_host.entries = {a};
    m_host.mediaPath = a;
    QStringList tails;
    m_host.onSetMediaPath = [&](const QString&) {
        // Skips the three bytes TAG and takes the first five of the title, so A with its padding
        // trims to A, and Again fits exactly.
        tails << QString::fromLatin1(testfiles::Read(a).right(128).mid(3, 5)).trimmed();
    };
    m_host.userActions = {[this] {
        View().Type(Fields(u"Again"_s));
        View().PressSave();
    }};
    m_editor->EditLoadedFile();

    // With no other entry to move to, the player is released by an empty path and given the same
    // file again after the write. The pause and the two track steps follow.
    QCOMPARE(m_host.journal,
             (QStringList{QStringLiteral("media path: "), QStringLiteral("media path: ") + a,
                          QStringLiteral("pause 1000"), QStringLiteral("next track"),
                          QStringLiteral("next track")}));
    // Released before the write, loaded again after it.
    QCOMPARE(tails, (QStringList{QStringLiteral("A"), QStringLiteral("Again")}));
}

void tst_TagEditor::emptyPlaylistWritesNothing() {
    const QString a = Tagged(u"a.mp3"_s, "A");
    const QByteArray before = testfiles::Read(a);
    // A file is loaded although the playlist is empty, so the window opens as usual and only the
    // save is refused.
    m_host.mediaPath = a;
    m_host.userActions = {[this] { View().PressSave(); }};
    m_editor->EditLoadedFile();
    QCOMPARE(m_host.journal,
             QStringList{QStringLiteral("message: information Velmora98: No Files in Playlist")});
    QCOMPARE(testfiles::Read(a), before);
    QVERIFY(!m_editor->IsOpen());
}

void tst_TagEditor::unreadableAndUnwritableFiles() {
    // A directory where the file should be: no user, root included, can open it as a file.
    const QString path = m_dir->filePath(u"dir.mp3"_s);
    QVERIFY(QDir().mkpath(path));
    m_host.entries = {path, m_dir->filePath(u"other.mp3"_s)};
    m_host.mediaPath = path;
    m_host.userActions = {[this] { View().PressSave(); }};
    m_editor->EditLoadedFile();
    // A failed read is reported, yet the window still opens, with blank fields.
    QCOMPARE(m_record.shown, QList<TagFields>{TagFields()});
    QCOMPARE(m_host.journal.first(),
             QStringLiteral("message: critical Velmora98: Error opening file"));
    QVERIFY(m_host.journal.contains(
        QStringLiteral("message: critical E R R O R:: Can't open file for writing!")));
    // 500 attempts, with a short pause after each but the last.
    QCOMPARE(m_host.pausedMs, 499 * 2);
}

void tst_TagEditor::secondRequestBringsTheEditorToTheFront() {
    const QString a = Tagged(u"a.mp3"_s, "A");
    m_host.entries = {a, a};
    m_host.selected = {true, true};
    m_host.mediaPath = a;
    // The first action runs while the outer call is still waiting, so both of its requests arrive
    // during an open session. It presses no button, so the wait goes on and the second action ends
    // it.
    m_host.userActions = {[this] {
                              m_editor->EditLoadedFile();
                              m_editor->EditSelectedEntries();
                          },
                          [this] { View().PressOk(); }, [this] { View().PressOk(); }};
    m_editor->EditLoadedFile();
    QCOMPARE(m_record.raised, 2);
    QCOMPARE(m_record.opened, 1);
    QCOMPARE(m_record.captions, QStringList{a});
    // The third action is left over, which shows that neither of the nested requests started a
    // session of its own.
    QCOMPARE(m_host.userActions.size(), std::size_t(1));
}

void tst_TagEditor::programEndingDuringTheWait() {
    const QString a = Tagged(u"a.mp3"_s, "A");
    m_host.entries = {a, a, a};
    m_host.selected = {true, true, true};
    // No actions are queued, so the wait ends as it does when the program ends. The editor must
    // then close the window and not go on to the second and third entries.
    m_editor->EditSelectedEntries();
    QCOMPARE(m_record.captions, QStringList{a});
    QCOMPARE(m_record.closed, 1);
}

QTEST_GUILESS_MAIN(tst_TagEditor)
#include "tst_TagEditor.moc"
