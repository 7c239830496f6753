/*
 * Checks how the main module counts the MP3 files of a tree and how a rename run then works
 * through that count. The tests build a small tree on disk, scan it, and compare the count, the
 * directory list and the names left behind. The order matters: the scan fills the directory list,
 * and its first entry goes to the rename run together with the count, so a scan must come before a
 * run.
 */
#include "Mp3Fixture.h"

#include "renamer/core/MainModule.h"
#include "renamer/core/RenameRun.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

using Tag = Mp3Fixture::Tag;

namespace {

std::string Bytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// Both callbacks stay empty, so a scan made with this module has nothing to yield to and nothing
// that stops it.
quillet::MainModule Module() {
    return quillet::MainModule({.yield = {}, .stopped = {}});
}

// The window's tree run over the module's last count; returns the number of files handled.
std::int64_t RenameTree(const quillet::MainModule& module, std::int64_t fileTotal) {
    quillet::RenameObserver quiet;
    // front() is the root only after ScanTree has filled the list; on an empty list the call would
    // be undefined. The subdirectories come from the counted tree, not from recurse, which stays
    // off although files in them are renamed too.
    quillet::RenameRun run({.entries = quillet::CountedTree{module.DirList().front(), fileTotal},
                            .recurse = false,
                            .jobs = 1,
                            .apply = true,
                            .templateText =
                                [] {
                                    // The literals are split after each \xA7 because a hex escape
                                    // takes in all hex digits that follow: \xA71 would be read as
                                    // one escape, not as the sign and a 1. Joined, they give "§1 -
                                    // §2", artist and title.
                                    return std::string("\xC2\xA7"
                                                       "1 - \xC2\xA7"
                                                       "2");
                                },
                            .codePage = {},
                            .journals = {}},
                           quiet);
    return static_cast<std::int64_t>(run.Run().Files());
}

// A tree with everything the walk must step around.
void MakeTree(const Mp3Fixture& fixture) {
    fixture.write(u"a.mp3"_qs, Mp3Fixture::Tagged({.title = "One", .artist = "Abc"}));
    // Renamed to a name the directory lists later: it must not be met again.
    fixture.write(u"b.mp3"_qs, Mp3Fixture::Tagged({.title = "Two", .artist = "zed"}));
    fixture.makeDir(u"m.mp3"_qs); // ends the walk of the top directory
    fixture.write(u"m.mp3/inner.mp3"_qs, Mp3Fixture::Tagged({.title = "In", .artist = "Abc"}));
    fixture.write(u"n.mp3"_qs, Mp3Fixture::Tagged({.title = "After", .artist = "Abc"}));
    fixture.write(u".hidden/h.mp3"_qs, Mp3Fixture::Tagged({.title = "Hid", .artist = "Abc"}));
    // The upper-case ending counts as MP3 too, and the new name ends in lower case: "Abc -
    // Three.mp3".
    fixture.write(u"sub/c.MP3"_qs, Mp3Fixture::Tagged({.title = "Three", .artist = "Abc"}));
    fixture.write(u"sub/notes.txt"_qs, "not music");
    fixture.write(u"sub/deeper/d.mp3"_qs, Mp3Fixture::Tagged({.title = "Four", .artist = "Abc"}));
    // The target is relative to sub, so loop leads back to the root, and a walk that followed it
    // would meet the same files again.
    QCOMPARE(::symlink("..", QFile::encodeName(fixture.path(u"sub/loop"_qs)).constData()), 0);
}

} // namespace

class tst_MainModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void treeScanSkipsDotDirsLinksAndStopsAtMp3Directory();
    void treeRunRenamesEachFileOnce();
    void treeRunHandlesAtMostTotalPlusOne();
    void stoppedEndsTheTreeScan();
};

void tst_MainModule::treeScanSkipsDotDirsLinksAndStopsAtMp3Directory() {
    const Mp3Fixture fixture;
    MakeTree(fixture);
    auto module = Module();

    // The directory m.mp3 cuts off only the files listed after it: n.mp3 goes uncounted, while
    // sub, which also lists later, is still scanned.
    QCOMPARE(module.ScanTree(Bytes(fixture.root())), 5); // a, b, inner, c, d
    const std::string base = Bytes(fixture.root()) + '/';
    QCOMPARE(module.BasePath(), base);
    QCOMPARE(module.DirList(), (std::vector<std::string>{base, base + "m.mp3/", base + "sub/",
                                                         base + "sub/deeper/"}));
}

void tst_MainModule::treeRunRenamesEachFileOnce() {
    const Mp3Fixture fixture;
    MakeTree(fixture);
    const auto before = fixture.checksums();
    auto module = Module();
    QCOMPARE(module.ScanTree(Bytes(fixture.root())), 5);

    QCOMPARE(RenameTree(module, 5), 5);

    QCOMPARE(fixture.entries(), (QStringList{u".hidden"_qs, u"Abc - One.mp3"_qs, u"m.mp3"_qs,
                                             u"n.mp3"_qs, u"sub"_qs, u"zed - Two.mp3"_qs}));
    QCOMPARE(fixture.entries(u"m.mp3"_qs), QStringList{u"Abc - In.mp3"_qs});
    QCOMPARE(fixture.entries(u".hidden"_qs), QStringList{u"h.mp3"_qs});
    QCOMPARE(fixture.entries(u"sub"_qs),
             (QStringList{u"Abc - Three.mp3"_qs, u"deeper"_qs, u"loop"_qs, u"notes.txt"_qs}));
    QCOMPARE(fixture.entries(u"sub/deeper"_qs), QStringList{u"Abc - Four.mp3"_qs});
    // Equal although five names have changed, so the checksums stand for the contents and not for
    // the names.
    QCOMPARE(fixture.checksums(), before);
    // "zed - Two.mp3" now lists after the directory m.mp3.
    QCOMPARE(module.ScanTree(Bytes(fixture.root())), 4);
}

void tst_MainModule::treeRunHandlesAtMostTotalPlusOne() {
    const Mp3Fixture fixture;
    MakeTree(fixture);
    auto module = Module();
    QCOMPARE(module.ScanTree(Bytes(fixture.root())), 5);
    // Files that arrive after the count: the run's total stays the counted one.
    for (const char* name : {"e", "f", "g"}) {
        fixture.write(u"sub/deeper/%1.mp3"_qs.arg(QLatin1StringView(name)),
                      Mp3Fixture::Tagged({.title = name, .artist = "New"}));
    }

    // One more than the total: a, b, inner, c and d make five, e is the sixth, and f and g keep
    // their names.
    QCOMPARE(RenameTree(module, 5), 6);

    QCOMPARE(fixture.entries(u"sub/deeper"_qs),
             (QStringList{u"Abc - Four.mp3"_qs, u"New - e.mp3"_qs, u"f.mp3"_qs, u"g.mp3"_qs}));
}

void tst_MainModule::stoppedEndsTheTreeScan() {
    const Mp3Fixture fixture;
    MakeTree(fixture);
    // Declared before the module, whose callbacks hold a reference to it.
    int yields = 0;
    // The window closes while the first subtree is being collected.
    quillet::MainModule module({.yield = [&] { ++yields; }, .stopped = [&] { return yields > 0; }});

    QCOMPARE(module.ScanTree(Bytes(fixture.root())), 2); // a and b, before the directory m.mp3
    const std::string base = Bytes(fixture.root()) + '/';
    QCOMPARE(module.DirList(), (std::vector<std::string>{base, base + "m.mp3/"}));
    // stopped() turns true with the first yield, yet a second one still comes before the scan
    // returns. By then m.mp3/ is in the list, but its inner.mp3 is not in the count.
    QCOMPARE(yields, 2);
}

QTEST_GUILESS_MAIN(tst_MainModule)
#include "tst_MainModule.moc"
