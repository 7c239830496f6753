/*
 * Checks how one file gets its new name from its tag and a template, and that no file is lost or
 * replaced on the way. The table-driven tests write a single file, rename it through RenameOne and
 * compare the outcome with the names on disk. Others keep a DirectoryListing of their own, because
 * the order of listing, planning and renaming is what they are about. PlanRename only computes the
 * name, RenameByTag also carries it out unless told not to, and RenameRun does so for several
 * files. The last tests go down to the rename calls that refuse an existing target.
 */
#include "Mp3Fixture.h"
#include "TestFiles.h"

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/PlanRename.h"
#include "renamer/core/RenameByTag.h"
#include "renamer/core/RenameRun.h"
#include "renamer/core/SafeRename.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using quillet::FileOutcome;
using Tag = Mp3Fixture::Tag;

// Qt Test keeps column values in QVariant, so both types have to be known to the meta-type system
// before addColumn and QFETCH can use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Mp3Fixture::Tag)
Q_DECLARE_METATYPE(quillet::FileOutcome)

namespace {

// The digit after the sign picks the field: 1 artist, 2 title, 3 album, 4 year, 5 comment, as the
// rows below show.
const QString kDefault = QStringLiteral("§1 - §2");

std::string Bytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

quillet::FileResult RenameOne(const Mp3Fixture& fixture, const QString& name,
                              const QString& templateText, bool apply = true) {
    // A new listing for each call, so it knows the directory as it is at that moment. Tests in
    // which the listing must be older than the disk, or shared by two calls, build their own.
    quillet::DirectoryListing listing(Bytes(fixture.root() + u'/'), quillet::Mp3Entries::AllFiles);
    return quillet::RenameByTag(listing, Bytes(name), templateText.toUtf8().toStdString(), apply);
}

} // namespace

class tst_RenameByTag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templatesAndTags_data();
    void templatesAndTags();
    void shortAndUntaggedFiles_data();
    void shortAndUntaggedFiles();
    void fileThatCannotBeOpened();
    void sameTagTwiceLosesNothing();
    void nameTakenAfterListingIsNotReplaced();
    void nameEqualToOldName();
    void tooLongNameKeepsTheFile();
    void dryRunChangesNothing();
    void planTouchesNothing_data();
    void planTouchesNothing();
    void interruptedLinkRenameIsFinished();
    void linkFallbackNeverReplaces();
};

void tst_RenameByTag::templatesAndTags_data() {
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<Tag>("tag");
    QTest::addColumn<QString>("expected"); // empty: the file keeps its name
    QTest::addColumn<FileOutcome>("outcome");

    const Tag abcXyz{.title = "Xyz", .artist = "Abc"};
    const auto named = FileOutcome::Renamed;
    const auto empty = FileOutcome::NoFieldValue;
    const auto separator = FileOutcome::Separator;

    QTest::newRow("artist and title") << kDefault << abcXyz << u"Abc - Xyz.mp3"_qs << named;
    // Text after a placeholder belongs to that placeholder. With no artist its " - " goes too,
    // which leaves "Xyz".
    QTest::newRow("empty artist drops its separator")
        << kDefault << Tag{.title = "Xyz"} << u"Xyz.mp3"_qs << named;
    // Here the " - " belongs to the artist, which has a value, so it stays even though no title
    // follows.
    QTest::newRow("empty title keeps the separator")
        << kDefault << Tag{.artist = "Abc"} << u"Abc - .mp3"_qs << named;
    QTest::newRow("leading text") << u"Best of §1"_qs << abcXyz << u"Best of Abc.mp3"_qs << named;
    // Text before the first placeholder does not make a name by itself: if no field has a value
    // the file is left alone, or all untitled files would want to be called "Best of".
    QTest::newRow("leading text, empty field")
        << u"Best of §1"_qs << Tag{.title = "Xyz"} << QString() << empty;
    // What follows the last placeholder is dropped, here " live". The same rule costs "§3 (§5)"
    // its closing bracket below, while the bracket in "[§4] §1" stands between two placeholders
    // and stays.
    QTest::newRow("text after the last placeholder")
        << u"§1 - §2 live"_qs << abcXyz << u"Abc - Xyz.mp3"_qs << named;
    QTest::newRow("year and title")
        << u"§4 §2"_qs << Tag{.title = "Xyz", .year = "1998"} << u"1998 Xyz.mp3"_qs << named;
    QTest::newRow("album and comment") << u"§3 (§5)"_qs << Tag{.album = "Best", .comment = "Live"}
                                       << u"Best (Live.mp3"_qs << named;
    QTest::newRow("bracketed year")
        << u"[§4] §1"_qs << Tag{.artist = "Abc", .year = "1998"} << u"[1998] Abc.mp3"_qs << named;
    QTest::newRow("no placeholder") << u"Just text"_qs << abcXyz << QString() << empty;
    // A sign at the very end names no field but still closes the text before it, so " - " counts
    // as standing between two placeholders and is kept.
    QTest::newRow("ends in the sign") << u"§1 - §"_qs << abcXyz << u"Abc - .mp3"_qs << named;
    // Only one digit is read: this is field 1 followed by the text "2", which is dropped as text
    // after the last placeholder.
    QTest::newRow("one character after the sign") << u"§12"_qs << abcXyz << u"Abc.mp3"_qs << named;
    QTest::newRow("unknown field between") << u"§1§9§2"_qs << abcXyz << u"AbcXyz.mp3"_qs << named;
    // A number without a field acts like an empty field and takes the blank after it along, so the
    // name does not begin with a blank.
    QTest::newRow("scanner's placeholder names no field")
        << u"§6 §2"_qs << abcXyz << u"Xyz.mp3"_qs << named;
    QTest::newRow("all fields empty") << kDefault << Tag{} << QString() << empty;
    QTest::newRow("blank padded fields")
        << kDefault << Tag{.title = "Xyz  ", .artist = "Abc   "} << u"Abc - Xyz.mp3"_qs << named;
    QTest::newRow("lower-case marker")
        << kDefault << Tag{.title = "Xyz", .artist = "Abc", .marker = "tag"} << u"Abc - Xyz.mp3"_qs
        << named;
    QTest::newRow("mixed-case marker")
        << kDefault << Tag{.title = "Xyz", .artist = "Abc", .marker = "TaG"} << u"Abc - Xyz.mp3"_qs
        << named;
    QTest::newRow("NUL padded fields")
        << kDefault << Tag{.title = "Xyz", .artist = "Abc", .filler = '\0'} << u"Abc - Xyz.mp3"_qs
        << named;
    // The array is given its length of 7 because it holds a NUL. The value ends at that NUL, so "
    // x" is ignored, and then the blank before it is trimmed: "Abc".
    QTest::newRow("blanks before the NUL padding")
        << kDefault << Tag{.title = "Xyz  ", .artist = QByteArray("Abc \0 x", 7), .filler = '\0'}
        << u"Abc - Xyz.mp3"_qs << named;
    QTest::newRow("field of NULs only")
        << kDefault << Tag{.title = "Xyz", .artist = QByteArray(30, '\0')} << u"Xyz.mp3"_qs
        << named;
    QTest::newRow("Windows-1252 bytes") << kDefault << Tag{.title = "J\xf3ga", .artist = "Bj\xf6rk"}
                                        << u"Björk - Jóga.mp3"_qs << named;
    // Bytes from 0x80 to 0x9F tell the two encodings apart: Windows-1252 has the euro sign and
    // curly quotes there, Latin-1 has control characters, which would be refused.
    QTest::newRow("Windows-1252 beyond Latin-1")
        << kDefault << Tag{.title = "5 \x80", .artist = "\x93Q\x94"} << u"“Q” - 5 €.mp3"_qs
        << named;
    // A separator is refused, not replaced: with it the name would point into a directory AC. The
    // backslash is refused too, although Linux would allow it in a name.
    QTest::newRow("slash in the artist")
        << kDefault << Tag{.title = "Back", .artist = "AC/DC"} << QString() << separator;
    QTest::newRow("backslash in the artist")
        << kDefault << Tag{.title = "Back", .artist = "AC\\DC"} << QString() << separator;
    QTest::newRow("slash in the template") << u"§1/§2"_qs << abcXyz << QString() << separator;
    const auto control = FileOutcome::Control;
    QTest::newRow("line feed in the title")
        << kDefault << Tag{.title = "X\nz", .artist = "Abc"} << QString() << control;
    QTest::newRow("carriage return, tab, bell, DEL")
        << u"§1§2§3§5"_qs << Tag{.title = "\r", .artist = "\t", .album = "\a", .comment = "\x7F"}
        << QString() << control;
    QTest::newRow("tab in the template") << u"§1\t§2"_qs << abcXyz << QString() << control;
    // Characters that split a listing's line or turn the end of a name around.
    for (const char16_t c :
         {u'\u0085', u'\u2028', u'\u2029', u'\u202A', u'\u202E', u'\u2066', u'\u2069'}) {
        // The code point goes into the row's name, as in "U+202E in the template", so that a
        // failure tells which character got through.
        QTest::addRow("U+%04X in the template", unsigned(c))
            << u"§1"_qs + QChar(c) + u"§2"_qs << abcXyz << QString() << control;
    }
    // The empty artist takes its " - " along, so the name would begin with the title's two dots. A
    // name with a dot in front is refused, as the file would vanish from ordinary listings.
    QTest::newRow("title of two dots")
        << kDefault << Tag{.title = ".."} << QString() << FileOutcome::Hidden;
    QTest::newRow("artist beginning with a dot")
        << kDefault << Tag{.title = "Xyz", .artist = ".Abc"} << QString() << FileOutcome::Hidden;
    // The length is passed so that the NUL gets into the QString at all. Only "§1" before it
    // counts; without the NUL the text would give "Abc - .mp3", as in the row that ends in the
    // sign.
    QTest::newRow("NUL ends the template") << QString::fromUtf8("\xC2\xA7"
                                                                "1\0 - \xC2\xA7"
                                                                "2",
                                                                9)
                                           << abcXyz << u"Abc.mp3"_qs << named;
}

void tst_RenameByTag::templatesAndTags() {
    QFETCH(QString, templateText);
    QFETCH(Tag, tag);
    QFETCH(QString, expected);
    QFETCH(FileOutcome, outcome);

    const Mp3Fixture fixture;
    const QByteArray bytes = Mp3Fixture::Tagged(tag);
    // The old extension is in capitals, while the expected names end in ".mp3": a renamed file
    // gets the extension in lower case, and a refused one keeps its own.
    fixture.write(u"Old Name.MP3"_qs, bytes);

    const auto result = RenameOne(fixture, u"Old Name.MP3"_qs, templateText);

    QCOMPARE(result.outcome, outcome);
    // The whole directory is compared, so a second name left behind by the rename would fail the
    // test as well.
    QCOMPARE(fixture.entries(), QStringList{expected.isEmpty() ? u"Old Name.MP3"_qs : expected});
    QCOMPARE(Mp3Fixture::Tagged(tag), bytes); // same bytes under whatever name
    QCOMPARE(fixture.checksums().size(), 1);
}

void tst_RenameByTag::shortAndUntaggedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<FileOutcome>("outcome");

    // The tag is the last 128 bytes of a tagged file. The reader takes the last 130, so the marker
    // usually stands at offset 2 of them; in the row with two blanks after the tag it stands at
    // offset 0.
    const auto record = Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"}).right(128);
    QTest::newRow("no tag") << Mp3Fixture::Untagged() << u"old.mp3"_qs << FileOutcome::NoTag;
    QTest::newRow("empty file") << QByteArray() << u"old.mp3"_qs << FileOutcome::NoTag;
    // Shorter than the 130 bytes read: nothing is read, so no marker is found.
    QTest::newRow("tag alone") << record << u"old.mp3"_qs << FileOutcome::NoTag;
    // The marker is searched for, not expected in its place: fields follow where it is.
    QTest::newRow("marker two bytes early") << Mp3Fixture::Audio(300) + record + QByteArray(2, ' ')
                                            << u"Abc - Xyz.mp3"_qs << FileOutcome::Renamed;
    // An APE footer ends the file: its "APETAGEX" holds a marker, and the "title" after it, "EX"
    // and the version 2000 as bytes, would name the file "EX\u00D0<BEL>.mp3".
    const QByteArray apeFooter = QByteArray("APETAGEX\xD0\x07\0\0", 12) + QByteArray(20, '\0');
    // The outcome is Control and not NoTag, because a marker was found: only the bell character in
    // the supposed title keeps the file from being renamed.
    QTest::newRow("APE footer") << Mp3Fixture::Audio(300) + apeFooter << u"old.mp3"_qs
                                << FileOutcome::Control;
}

void tst_RenameByTag::shortAndUntaggedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(FileOutcome, outcome);

    const Mp3Fixture fixture;
    fixture.write(u"old.mp3"_qs, bytes);
    QCOMPARE(RenameOne(fixture, u"old.mp3"_qs, kDefault).outcome, outcome);
    QCOMPARE(fixture.entries(), QStringList{expected});
}

void tst_RenameByTag::fileThatCannotBeOpened() {
    // The tests run as root, which opens any file: a missing file it cannot, and a directory
    // is no file to read.
    const Mp3Fixture fixture;
    fixture.makeDir(u"x.mp3"_qs);
    QCOMPARE(RenameOne(fixture, u"x.mp3"_qs, kDefault).outcome, FileOutcome::NotRegular);
    // RenameOne has just listed the directory, and gone.mp3 is not in it. The outcome still comes
    // from trying to open the file.
    QCOMPARE(RenameOne(fixture, u"gone.mp3"_qs, kDefault).outcome, FileOutcome::CannotOpen);
    QCOMPARE(fixture.entries(), QStringList{u"x.mp3"_qs});
}

void tst_RenameByTag::sameTagTwiceLosesNothing() {
    const Mp3Fixture fixture;
    const Tag tag{.title = "Xyz", .artist = "Abc"};
    fixture.write(u"a.mp3"_qs, Mp3Fixture::Tagged(tag));
    // The extra byte moves the tag one place forward from the end, so its marker is at offset 1 of
    // the 130 bytes read and is still found. Three more bytes would push it out of reach.
    fixture.write(u"b.mp3"_qs, Mp3Fixture::Tagged(tag) + "b"); // same tag, other content
    fixture.write(u"c.mp3"_qs, Mp3Fixture::Tagged({.title = "Other", .artist = "Abc"}));
    const auto before = fixture.checksums();

    struct Results : quillet::RenameObserver {
        void FileDone(const std::string&, const std::string&,
                      const quillet::FileResult& result) override {
            all.push_back(result);
        }
        // Results are kept in the order in which they are reported. The checks below go by index,
        // which relies on the run having a single job.
        std::vector<quillet::FileResult> all;
    } observer;
    quillet::RenameRun run(
        {.entries = quillet::DirectoryFiles{Bytes(fixture.root()), {"a.mp3", "b.mp3", "c.mp3"}},
         .recurse = false,
         .jobs = 1,
         .apply = true,
         .templateText = [] { return Bytes(kDefault); },
         .codePage = {},
         .journals = {}},
        observer);
    (void)run.Run();
    const auto& results = observer.all;

    QCOMPARE(results.size(), 3U);
    QCOMPARE(results[0].outcome, FileOutcome::Renamed);
    // The name was free when the run began; a.mp3 took it a moment before. b.mp3 must give way,
    // and the run must still go on to c.mp3.
    QCOMPARE(results[1].outcome, FileOutcome::NameTaken);
    QCOMPARE(results[2].outcome, FileOutcome::Renamed);
    QCOMPARE(fixture.entries(),
             (QStringList{u"Abc - Other.mp3"_qs, u"Abc - Xyz.mp3"_qs, u"b.mp3"_qs}));
    // The checksums do not depend on the names, so being equal means that all three contents are
    // still there after two renames and one refusal.
    QCOMPARE(fixture.checksums(), before);
}

void tst_RenameByTag::nameTakenAfterListingIsNotReplaced() {
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs, Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"}));
    // Has to come before the other file is written: the listing still believes the name to be
    // free. The refusal can then only come from looking at the disk at the time of the rename.
    quillet::DirectoryListing listing(Bytes(fixture.root() + u'/'), quillet::Mp3Entries::AllFiles);
    // Someone else takes the name between the listing and the rename.
    fixture.write(u"Abc - Xyz.mp3"_qs, "precious");

    const auto result = quillet::RenameByTag(listing, "a.mp3", Bytes(kDefault));

    QCOMPARE(result.outcome, FileOutcome::NameTaken);
    QCOMPARE(fixture.entries(), (QStringList{u"Abc - Xyz.mp3"_qs, u"a.mp3"_qs}));
    QFile precious(fixture.path(u"Abc - Xyz.mp3"_qs));
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("precious"));
}

void tst_RenameByTag::nameEqualToOldName() {
    const Mp3Fixture fixture;
    fixture.write(u"Abc - Xyz.mp3"_qs, Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"}));
    const auto result = RenameOne(fixture, u"Abc - Xyz.mp3"_qs, kDefault);
    // The file's own name stands in the listing, but it must not count as taken by another.
    // SameName is kept apart from NameTaken because it is no failure, so a second run over
    // finished files succeeds.
    QCOMPARE(result.outcome, FileOutcome::SameName);
    QVERIFY(!quillet::IsFailure(result.outcome));
    QCOMPARE(fixture.entries(), QStringList{u"Abc - Xyz.mp3"_qs});
}

void tst_RenameByTag::tooLongNameKeepsTheFile() {
    // 30 euro signs are 90 bytes of UTF-8: three fields make more than 255 bytes.
    const QByteArray euros(30, '\x80');
    const Mp3Fixture fixture;
    fixture.write(u"a.mp3"_qs,
                  Mp3Fixture::Tagged({.title = euros, .artist = euros, .album = euros}));
    // The limit is on bytes: three fields are only 90 characters, but 270 bytes before the
    // extension. Two fields make 180 bytes, 184 with ".mp3", and pass.
    QCOMPARE(RenameOne(fixture, u"a.mp3"_qs, u"§1§2§3"_qs).outcome, FileOutcome::TooLong);
    QCOMPARE(fixture.entries(), QStringList{u"a.mp3"_qs});
    // Two fields fit.
    QCOMPARE(RenameOne(fixture, u"a.mp3"_qs, u"§1§2"_qs).outcome, FileOutcome::Renamed);
}

void tst_RenameByTag::dryRunChangesNothing() {
    const Mp3Fixture fixture;
    const Tag tag{.title = "Xyz", .artist = "Abc"};
    fixture.write(u"a.mp3"_qs, Mp3Fixture::Tagged(tag));
    fixture.write(u"b.mp3"_qs, Mp3Fixture::Tagged(tag));
    // Both calls share this listing. The first enters the name it would take, and that is how the
    // second learns of a clash that is not on disk; with a listing for each call b.mp3 would seem
    // free to go.
    quillet::DirectoryListing listing(Bytes(fixture.root() + u'/'), quillet::Mp3Entries::AllFiles);
    // The second file meets the name the first would take.
    QCOMPARE(quillet::RenameByTag(listing, "a.mp3", Bytes(kDefault), false).outcome,
             FileOutcome::Renamed);
    QCOMPARE(quillet::RenameByTag(listing, "b.mp3", Bytes(kDefault), false).outcome,
             FileOutcome::NameTaken);
    QCOMPARE(fixture.entries(), (QStringList{u"a.mp3"_qs, u"b.mp3"_qs}));
}

void tst_RenameByTag::planTouchesNothing_data() {
    QTest::addColumn<QByteArray>("bytes"); // of a.mp3; null: there is no such file
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<FileOutcome>("outcome");
    QTest::addColumn<QString>("newName");

    const auto abcXyz = Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"});
    QTest::newRow("new name") << abcXyz << kDefault << FileOutcome::Renamed << u"Abc - Xyz.mp3"_qs;
    // The title "a" with the template "§2" gives a.mp3, the name the file already has.
    QTest::newRow("name unchanged")
        << Mp3Fixture::Tagged({.title = "a"}) << u"§2"_qs << FileOutcome::SameName << u"a.mp3"_qs;
    // The test puts an Xyz.mp3 beside the file, and the template with the title alone leads
    // straight to it.
    QTest::newRow("name taken") << abcXyz << u"§2"_qs << FileOutcome::NameTaken << u"Xyz.mp3"_qs;
    QTest::newRow("no tag") << Mp3Fixture::Untagged() << kDefault << FileOutcome::NoTag
                            << QString();
    // A refused name is still handed back, so that a caller can show what was wrong with it.
    // Without a tag or without a file there is no name, and newName is empty.
    QTest::newRow("separator") << Mp3Fixture::Tagged({.title = "Back", .artist = "AC/DC"})
                               << kDefault << FileOutcome::Separator << u"AC/DC - Back.mp3"_qs;
    QTest::newRow("cannot open") << QByteArray() << kDefault << FileOutcome::CannotOpen
                                 << QString();
}

// The plan says what a run would do, and nothing on disk or in the listing changes.
void tst_RenameByTag::planTouchesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, templateText);
    QFETCH(FileOutcome, outcome);
    QFETCH(QString, newName);

    const Mp3Fixture fixture;
    // A null array means that the file is missing, while an empty but non-null one would write a
    // file of no bytes. isEmpty() could not tell the two apart.
    if (!bytes.isNull()) {
        fixture.write(u"a.mp3"_qs, bytes);
    }
    fixture.write(u"Xyz.mp3"_qs, "precious");
    const auto entries = fixture.entries();
    const auto before = fixture.checksums();
    // Const, unlike the listings given to RenameByTag: a plan reads the listing but does not enter
    // its name in it.
    const quillet::DirectoryListing listing(Bytes(fixture.root() + u'/'),
                                            quillet::Mp3Entries::AllFiles);

    // The second round uses the same listing and must get the same answer. Had the first plan
    // claimed its name, the second could find it taken.
    for (int plan = 0; plan < 2; ++plan) {
        const auto result = quillet::PlanRename(listing, "a.mp3", Bytes(templateText));
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(QString::fromStdString(result.newName), newName);
    }
    QCOMPARE(fixture.entries(), entries);
    QCOMPARE(fixture.checksums(), before);
}

// A rename by link killed between link and unlink leaves one file under two names; the next
// run removes the old name, and only when both names are that one file.
void tst_RenameByTag::interruptedLinkRenameIsFinished() {
    const Mp3Fixture fixture;
    const QByteArray song = Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc"});
    // Artist and title are the same as in song, so both files want one name; the comment makes the
    // contents differ.
    const QByteArray other = Mp3Fixture::Tagged({.title = "Xyz", .artist = "Abc", .comment = "2"});
    const auto a = Bytes(fixture.write(u"a.mp3"_qs, song));
    // Sets up the state of an interrupted rename: a.mp3 and "Abc - Xyz.mp3" are now two names of
    // one file.
    QCOMPARE(::link(a.c_str(), Bytes(fixture.path(u"Abc - Xyz.mp3"_qs)).c_str()), 0);
    fixture.write(u"b.mp3"_qs, other);

    // The dry run also answers Renamed, although the new name exists, because it belongs to this
    // same file. It must leave both names in place.
    QCOMPARE(RenameOne(fixture, u"a.mp3"_qs, kDefault, false).outcome, FileOutcome::Renamed);
    QCOMPARE(fixture.entries(), (QStringList{u"Abc - Xyz.mp3"_qs, u"a.mp3"_qs, u"b.mp3"_qs}));
    // Finishing the rename only means removing a.mp3. The content stays reachable under the new
    // name, which is read back below.
    QCOMPARE(RenameOne(fixture, u"a.mp3"_qs, kDefault).outcome, FileOutcome::Renamed);
    // b.mp3 is another file of the same tag: its name is taken, nothing is removed.
    QCOMPARE(RenameOne(fixture, u"b.mp3"_qs, kDefault).outcome, FileOutcome::NameTaken);
    QCOMPARE(fixture.entries(), (QStringList{u"Abc - Xyz.mp3"_qs, u"b.mp3"_qs}));
    QCOMPARE(testfiles::Read(fixture.path(u"Abc - Xyz.mp3"_qs)), song);
    QCOMPARE(testfiles::Read(fixture.path(u"b.mp3"_qs)), other);
}

void tst_RenameByTag::linkFallbackNeverReplaces() {
    const Mp3Fixture fixture;
    const auto from = Bytes(fixture.write(u"a.mp3"_qs, "audio"));
    const auto taken = Bytes(fixture.write(u"b.mp3"_qs, "precious"));
    // The new name is made as a hard link, and link() fails if the target exists, so there is no
    // gap between checking and renaming. The paths are absolute, so AT_FDCWD plays no part.
    QCOMPARE(quillet::RenameByLink(AT_FDCWD, from, taken).outcome, quillet::RenameOutcome::Exists);
    QCOMPARE(fixture.checksums().size(), 2);

    // The same source again, now with a free target. This works only because the refused call
    // before it left a.mp3 in place.
    QCOMPARE(quillet::RenameByLink(AT_FDCWD, from, Bytes(fixture.path(u"c.mp3"_qs))).outcome,
             quillet::RenameOutcome::Renamed);
    QCOMPARE(fixture.entries(), (QStringList{u"b.mp3"_qs, u"c.mp3"_qs}));
    // RenameNoReplace must keep the same promise as the way by link: b.mp3 exists, so the call
    // reports Exists.
    QCOMPARE(quillet::RenameNoReplace(AT_FDCWD, Bytes(fixture.path(u"c.mp3"_qs)), taken).outcome,
             quillet::RenameOutcome::Exists);
}

QTEST_GUILESS_MAIN(tst_RenameByTag)
#include "tst_RenameByTag.moc"
