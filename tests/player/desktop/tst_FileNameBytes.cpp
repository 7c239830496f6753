// A file whose name is in any bytes goes through every road of the player that takes a path:
// found by a tree search, named on the command line, dropped, sent over D-Bus, tag edited,
// checked for dead, and saved in and read from every playlist format.
#include "../support/ControllerFixture.h"
#include "../support/FileNameBytes.h"
#include "../tags/FakeTagEditor.h"
#include "common/TagRecord.h"
#include "player/core/Transport.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/playlist/DeadEntry.h"
#include "player/desktop/InstanceBus.h"
#include "player/desktop/InstanceHandOver.h"
#include "player/desktop/MediaOpener.h"
#include "player/desktop/MprisWindowSide.h"
#include "player/desktop/PlayerCommandLine.h"
#include "player/desktop/PlayerMprisControl.h"
#include "player/playlist/M3uFile.h"
#include "player/playlist/O_S_File.h"
#include "player/playlist/TrackTags.h"
#include "player/playlist/TreeSearch.h"
#include "player/tags/TagEditor.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

using Kind = PlayerCommandLine::Kind;

namespace {

// The tag block goes behind the audio. Its size is passed along because a QByteArray built from a
// bare pointer would end at the first NUL byte in the block.
QByteArray Tagged(const char* title) {
    common::TagRecord record;
    record.title = title;
    const std::string block = common::BuildTagBlock(record);
    return testfiles::AudioBytes(400) + QByteArray(block.data(), qsizetype(block.size()));
}

// A folder with one tagged MP3 of the row's name.
struct NamedFile {
    // The order of these members matters: `bytes` is built from `folderBytes`, which is built from
    // `dir`, and `path` is built from `bytes`. On the way out the destructor's body removes the
    // file before `dir` removes the folder.
    QTemporaryDir dir;
    QByteArray folderBytes = QFile::encodeName(dir.path());
    QByteArray bytes;
    QString path;

    explicit NamedFile(const QByteArray& name)
        : bytes(folderBytes + '/' + name + ".mp3")
        , path(PathFromBytes(bytes)) {
        QVERIFY(filenamebytes::Write(bytes, Tagged("Old")));
    }
    // QTemporaryDir cannot remove a name that is not UTF-8.
    ~NamedFile() { (void)std::remove(bytes.constData()); }
    // A copy would delete the same file a second time.
    NamedFile(const NamedFile&) = delete;
    NamedFile& operator=(const NamedFile&) = delete;
    // The URI a file manager or media controller sends: every byte percent-encoded.
    [[nodiscard]] QString Uri() const {
        // Slashes are left out of the encoding, and so are unreserved characters such as letters
        // and digits; a byte E9 becomes %E9. What remains is plain ASCII, so fromLatin1 loses
        // nothing.
        return u"file://"_s + QString::fromLatin1(bytes.toPercentEncoding("/"));
    }
};

// Keeps the URIs that PlayerMprisControl passes on, so a test can tell an opened URI from a
// refused one.
class OpeningWindow final : public MprisWindowSide {
public:
    void Raise() override {}
    void Quit() override {}
    void Open(const QStringList& uris) override { opened << uris; }
    QStringList opened;
};

// Plays the side of a second player: the name is already taken and the running player answers, so
// InstanceHandOver::Run goes as far as HandOver and its items can be looked at.
class RecordingBus final : public InstanceBus {
public:
    Claim ClaimName() override { return Claim::Taken; }
    void QueueForName() override {}
    bool HandOver(const QStringList& items, const QStringList&) override {
        handed = items;
        return true;
    }
    QStringList handed;
};

} // namespace

class tst_FileNameBytes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each data function adds the same rows, so the three roads are tried with the same names; the
    // tests fetch them from the `name` column.
    void foundAndOpenedByItsBytes_data() { filenamebytes::AddRows(); }
    void foundAndOpenedByItsBytes();
    void tagsReadAndWrittenByItsBytes_data() { filenamebytes::AddRows(); }
    void tagsReadAndWrittenByItsBytes();
    void playlistsKeepItsBytes_data() { filenamebytes::AddRows(); }
    void playlistsKeepItsBytes();
    void nulIsNeverAName();
};

void tst_FileNameBytes::foundAndOpenedByItsBytes() {
    QFETCH(QByteArray, name);
    NamedFile file(name);
    // The comparisons below use `path` as the one right spelling of the name, which holds only if
    // it turns back into the same bytes.
    QCOMPARE(PathToBytes(file.path), file.bytes);

    // The folder holds nothing but this file, so the search must return exactly one entry, spelled
    // as PathFromBytes spells it.
    QCOMPARE(TreeSearch::CollectMp3Files(PathFromBytes(file.folderBytes)).files,
             QStringList{file.path});
    QCOMPARE(PlayerCommandLine::Classify(file.path, u"/"_s),
             (PlayerCommandLine::Item{file.path, Kind::File}));
    // Here only the file name is given, and Classify has to join it to the working folder without
    // changing its bytes.
    QCOMPARE(PlayerCommandLine::Classify(PathFromBytes(name + ".mp3"), file.dir.path()),
             (PlayerCommandLine::Item{file.path, Kind::File}));
    QCOMPARE(MediaOpener::ClassifyUrls({QUrl(file.Uri())}),
             (QList<PlayerCommandLine::Item>{{file.path, Kind::File}}));

    // A second player hands it over as text D-Bus can carry, which the first reads back.
    RecordingBus bus;
    PlayerCommandLine::Parsed parsed;
    parsed.arguments = {file.path};
    QCOMPARE(InstanceHandOver::Run(parsed, u"/"_s, bus), InstanceHandOver::Outcome::HandedOver);
    QCOMPARE(bus.handed.size(), 1);
    // D-Bus strings are UTF-8. Text that UTF-8 cannot carry, such as a lone surrogate, would come
    // back from this round trip as a replacement character and no longer be equal.
    QVERIFY(QString::fromUtf8(bus.handed[0].toUtf8()) == bus.handed[0]);
    // The receiving player classifies the item as it would an argument of its own, and must arrive
    // at the original path.
    QCOMPARE(PlayerCommandLine::Classify(bus.handed[0], u"/"_s).path, file.path);

    Player player({u"/m/a.mp3"_s});
    OpeningWindow window;
    // `transport` is built from parts of `player`, and `control` from both and the window. Being
    // declared in this order, they are destroyed in reverse, each before what it was built from.
    Transport transport{player.navigator, player.media, player.playlist};
    PlayerMprisControl control{player.navigator, transport,     player.media,
                               player.playlist,  player.levels, window};
    // An empty answer means the URI was accepted. The window gets it still encoded, just as it
    // came in.
    QCOMPARE(control.OpenUri(file.Uri()), QString());
    QCOMPARE(window.opened, QStringList{file.Uri()});

    QVERIFY(!EntryIsDead(file.path));
    // Removing the file by its bytes must turn the same path from live to dead and from File to
    // Missing, which shows that both checks ask the disk for this very name. The later remove in
    // NamedFile's destructor then finds nothing, and its result is ignored.
    QCOMPARE(std::remove(file.bytes.constData()), 0);
    QVERIFY(EntryIsDead(file.path));
    QCOMPARE(PlayerCommandLine::Classify(file.path, u"/"_s).kind, Kind::Missing);
}

void tst_FileNameBytes::tagsReadAndWrittenByItsBytes() {
    QFETCH(QByteArray, name);
    NamedFile file(name);
    QCOMPARE(TrackTags::Read(file.path).title, u"Old"_s);

    FakeTagEditorHost host;
    FakeTagMessages messages{host.journal};
    FakeTagEditorView::Record record;
    FakeTagEditorView* view = nullptr;
    // The editor creates its view only when it needs one and owns it. `view` keeps a plain pointer
    // so that the user action below can type into that view; it is captured by reference because
    // it is still null at this point.
    TagEditor editor(host, messages, [&] {
        auto made = std::make_unique<FakeTagEditorView>(record);
        view = made.get();
        return made;
    });
    host.entries = {file.path, file.path};
    host.mediaPath = file.path;
    // The action is queued before EditLoadedFile is called, because the checks right after that
    // call already expect the typing and the saving to be done.
    host.userActions = {[&] {
        TagFields fields;
        fields.title = u"New"_s;
        view->Type(fields);
        view->PressSave();
    }};
    editor.EditLoadedFile();
    // A save that failed would have left a message in the journal.
    QCOMPARE(host.journal.filter(u"message"_s), QStringList());
    // value(0) gives an empty record if nothing was shown, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(record.shown.value(0).title, u"Old"_s);
    QCOMPARE(TrackTags::Read(file.path).title, u"New"_s);
    // The size equals that of a file tagged "New" from the start, so the old block was replaced; a
    // second block behind it would make the file longer.
    QCOMPARE(filenamebytes::Read(file.bytes).size(), Tagged("New").size());
}

void tst_FileNameBytes::playlistsKeepItsBytes() {
    QFETCH(QByteArray, name);
    NamedFile file(name);
    // The plain entry shows that an odd name does not change how its neighbour is written.
    const QStringList entries{file.path, u"/m/plain.mp3"_s};
    for (const QString& list : {u"list.pl3"_s, u"list.m3u"_s, u"list.m3u8"_s}) {
        const QString listPath = file.dir.filePath(list);
        QVERIFY(O_S_File::WritePlaylist(listPath, entries));
        // Reading gives an optional, so a playlist that could not be read differs from one that is
        // empty.
        QCOMPARE(O_S_File::ReadPlaylist(listPath), std::optional(entries));
        const QByteArray written = testfiles::Read(listPath);
        // Bytes that are not UTF-8 decode to U+FFFD, which encodes to other bytes; if decoding and
        // encoding again gives the same bytes, the file is valid UTF-8. The other two formats must
        // hold the name's raw bytes instead.
        if (list.endsWith(u".m3u8"_s)) {
            // UTF-8 throughout: a name that is not is its URI.
            QCOMPARE(QString::fromUtf8(written).toUtf8(), written);
        } else {
            QVERIFY2(written.contains(file.bytes), written.constData());
        }
    }
    // A raw-byte .m3u from another program keeps the bytes of its lines.
    const QString other = testfiles::Write(file.dir.filePath(u"other.m3u"_s),
                                           "#EXTM3U\n#EXTINF:-1,x\n" + file.bytes + '\n');
    QCOMPARE(O_S_File::ReadPlaylist(other), std::optional(QStringList{file.path}));
}

// notes.txt and notes.txt\0.mp3 would be one file to the system: no road lets the second in.
void tst_FileNameBytes::nulIsNeverAName() {
    QTemporaryDir dir;
    const QString notes = testfiles::Write(dir.filePath(u"notes.txt"_s), "keep");
    // A QString can hold a NUL, but a system call takes the path as a C string and would stop
    // there, opening notes.txt. `uri` spells the same name with %00.
    const QString cut = notes + QChar(u'\0') + u".mp3"_s;
    const QString uri = QUrl::fromLocalFile(notes).toString() + u"%00.mp3"_s;

    // The item keeps the URI as it was given, not a decoded path, so nothing later can shorten it
    // to the real file.
    QCOMPARE(PlayerCommandLine::Classify(uri, u"/"_s),
             (PlayerCommandLine::Item{uri, Kind::Missing}));
    QCOMPARE(MediaOpener::ClassifyUrls({QUrl(uri)}).value(0).kind, Kind::Missing);
    Player player({u"/m/a.mp3"_s});
    OpeningWindow window;
    Transport transport{player.navigator, player.media, player.playlist};
    PlayerMprisControl control{player.navigator, transport,     player.media,
                               player.playlist,  player.levels, window};
    // The refusal is the returned text, and the window is not asked to open anything.
    QCOMPARE(control.OpenUri(uri), u"No such file: "_s + uri);
    QVERIFY(window.opened.isEmpty());

    // From playlist files, through the one road in: left out, and said so.
    const QString m3u =
        testfiles::Write(dir.filePath(u"list.m3u"_s), "/m/b.mp3\n" + uri.toLatin1() + '\n');
    // The length 5 is needed: without it the literal would count as empty, since it starts with
    // NUL.
    const QByteArray record = QFile::encodeName(notes) + QByteArray("\0.mp3", 5);
    // A record is its byte count in a field of five characters, then the name. A name of 30 bytes
    // gets " 30  " in front. The count includes the NUL and what follows it, so the reader takes
    // the name whole.
    const QString pl3 =
        testfiles::Write(dir.filePath(u"list.pl3"_s),
                         (' ' + QByteArray::number(record.size())).leftJustified(5, ' ') + record);
    const std::optional<QStringList> fromM3u = O_S_File::ReadPlaylist(m3u);
    const std::optional<QStringList> fromPl3 = O_S_File::ReadPlaylist(pl3);
    // The readers do not filter: both return the name with its NUL. Leaving it out is the job of
    // Add below, which both lists pass through.
    QCOMPARE(fromM3u, std::optional(QStringList{u"/m/b.mp3"_s, cut}));
    QCOMPARE(fromPl3, std::optional(QStringList{cut}));
    player.commands.Add(*fromM3u + *fromPl3, PlaylistCommands::Caption::FileName,
                        PlaylistCommands::LoadOrder::InsertThenLoad);
    // Four entries stand for three additions and one that was there: of the three handed to Add,
    // only b.mp3 went in behind a.mp3.
    QCOMPARE(player.playlist.Texts(), (QStringList{u"/m/a.mp3"_s, u"/m/b.mp3"_s}));
    // Two entries were refused, one from each playlist, yet the user gets a single notice. It
    // writes the NUL as %00, since the character itself would not be visible.
    QCOMPARE(player.notices.size(), 1);
    const QString& said = player.notices[0].text;
    QVERIFY2(said.contains(u"NUL"_s) && said.contains(u"notes.txt%00.mp3"_s), qPrintable(said));
    // The file with the shortened name was not written to on any of these roads.
    QCOMPARE(testfiles::Read(notes), QByteArray("keep"));
}

QTEST_GUILESS_MAIN(tst_FileNameBytes)
#include "tst_FileNameBytes.moc"
