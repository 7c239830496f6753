/*
 * Runs the playlist's commands and selection gestures on a model without any window. Fill builds a
 * model from a short text and Written turns it back into one, so the table-driven tests compare
 * plain strings before and after. ListSelection works on the model it is given and turns clicks,
 * drags and key moves into marks on the model's entries. The signals are counted as well, since a
 * command over many entries must reach the views as one change. The check for dead entries needs
 * no model and looks at real files in a temporary folder.
 */
#include "player/core/playlist/DeadEntry.h"
#include "player/core/playlist/ListSelection.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lists are written "P*, Q, R": the entries in order, a star on each selected one.
class tst_PlaylistModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moves_data();
    void moves();
    void reverse_data();
    void reverse();
    void singleEntryOperations();
    void removals_data();
    void removals();
    void eachCommandIsOneChange();
    void selectionGestures_data();
    void selectionGestures();
    void deadEntries();
};

namespace {

void Fill(PlaylistModel& model, const QString& list) {
    model.DeleteAll();
    // Splitting an empty text gives one empty string, so without this return the empty list would
    // become a list of one entry with no text.
    if (list.isEmpty()) {
        return;
    }
    for (QString entry : list.split(QStringLiteral(", "))) {
        const bool selected = entry.endsWith(QLatin1Char('*'));
        if (selected) {
            entry.chop(1);
        }
        model.Append(entry);
        // Append puts the entry last, so its row is Count() - 1.
        model.SetSelected(model.Count() - 1, selected);
    }
}

// The inverse of Fill: a list written this way and filled in again gives the same texts and marks,
// as long as no text contains ", " or ends in a star.
QString Written(const PlaylistModel& model) {
    QStringList entries;
    for (int i = 0; i < model.Count(); ++i) {
        entries << model.TextAt(i) + (model.IsSelected(i) ? QStringLiteral("*") : QString());
    }
    return entries.join(QStringLiteral(", "));
}

} // namespace

void tst_PlaylistModel::moves_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    QTest::newRow("Q up") << "P, Q*, R" << true << "Q*, P, R";
    QTest::newRow("Q down again") << "Q*, P, R" << false << "P, Q*, R";
    // Each selected entry changes places with the neighbour above it and takes its mark along.
    QTest::newRow("Q and S up") << "P, Q*, R, S*" << true << "Q*, P, S*, R";
    QTest::newRow("nothing selected") << "P, Q, R" << true << "P, Q, R";
    // There is no entry above to change places with, so the list stays as it is.
    QTest::newRow("only the first up") << "P*, Q, R" << true << "P*, Q, R";
    QTest::newRow("only the last down") << "P, Q, R*" << false << "P, Q, R*";
    // The entries are taken from the top: Q passes P, then R passes P, which ends up below both.
    // Taken from the bottom, R would pass Q first and the block would lose its order.
    QTest::newRow("a block moves as one") << "P, Q*, R*, S" << true << "Q*, R*, P, S";
    // A block that touches the end it moves toward keeps the exchange rule: its first entry
    // goes last and loses its mark.
    QTest::newRow("block at the top") << "P*, Q*, R*, S" << true << "Q*, R*, P, S";
    // Moving down mirrors this: S, already at the bottom, lands above Q and R without its mark, so
    // three marks become two.
    QTest::newRow("block at the bottom") << "P, Q*, R*, S*" << false << "P, S, Q*, R*";
    QTest::newRow("empty list") << "" << true << "";
}

void tst_PlaylistModel::moves() {
    QFETCH(QString, before);
    QFETCH(bool, up);
    QFETCH(QString, after);
    PlaylistModel model;
    Fill(model, before);
    if (up) {
        model.MoveSelectedUp();
    } else {
        model.MoveSelectedDown();
    }
    QCOMPARE(Written(model), after);
}

void tst_PlaylistModel::reverse_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("even") << "P, Q, R, S"
                          << "S, R, Q, P";
    // The middle entry of an odd count keeps its place.
    QTest::newRow("odd") << "P, Q, R"
                         << "R, Q, P";
    QTest::newRow("single") << "P"
                            << "P";
    QTest::newRow("empty") << ""
                           << "";
    // The texts change places; each position keeps its mark.
    QTest::newRow("marks stay put") << "P*, Q, R"
                                    << "R*, Q, P";
}

void tst_PlaylistModel::reverse() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    PlaylistModel model;
    Fill(model, before);
    model.Reverse();
    QCOMPARE(Written(model), after);
}

void tst_PlaylistModel::singleEntryOperations() {
    PlaylistModel model;
    model.Append(QStringLiteral("/a.mp3"));
    model.Append(QStringLiteral("/a.mp3"));
    QCOMPARE(model.Count(), 2); // the same path twice is two entries

    Fill(model, QStringLiteral("P, Q*, R*"));
    // The entry goes together with its mark, and the mark of R follows R from row 2 to row 1.
    model.DeleteAt(1);
    QCOMPARE(Written(model), QStringLiteral("P, R*"));
    // A new entry arrives without a mark and pushes R, still marked, back to row 2.
    model.InsertAt(1, QStringLiteral("X"));
    QCOMPARE(Written(model), QStringLiteral("P, X, R*"));
    // Only the text changes; the row keeps its mark.
    model.ReplaceTextAt(2, QStringLiteral("Y"));
    QCOMPARE(Written(model), QStringLiteral("P, X, Y*"));
    QCOMPARE(model.FirstSelected(), 2);
    model.DeleteAll();
    QCOMPARE(model.Count(), 0);
    // With no entry selected the answer is -1, which is no row, so callers must test for it before
    // using it as an index.
    QCOMPARE(model.FirstSelected(), -1);
}

void tst_PlaylistModel::removals_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("removed");
    QTest::newRow("selected") << "P*, Q, R*, S"
                              << "selected"
                              << "Q, S" << 2;
    QTest::newRow("nothing selected") << "P, Q"
                                      << "selected"
                                      << "P, Q" << 0;
    QTest::newRow("all but selected") << "P*, Q, R*, S"
                                      << "unselected"
                                      << "P*, R*" << 2;
    // With no marks at all, every entry counts as unselected, so the command empties the list.
    QTest::newRow("all but nothing") << "P, Q"
                                     << "unselected"
                                     << "" << 2;
    QTest::newRow("inverted") << "P*, Q, R"
                              << "invert"
                              << "P, Q*, R*" << 0;
    QTest::newRow("select all") << "P*, Q, R"
                                << "all"
                                << "P*, Q*, R*" << 0;
    QTest::newRow("unselect all") << "P*, Q, R*"
                                  << "none"
                                  << "P, Q, R" << 0;
}

void tst_PlaylistModel::removals() {
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QString, after);
    QFETCH(int, removed);
    PlaylistModel model;
    Fill(model, before);
    // Stays 0 for the three commands that change only marks, which is what their rows expect.
    int count = 0;
    if (command == u"selected") {
        count = model.RemoveSelected();
    } else if (command == u"unselected") {
        count = model.RemoveUnselected();
    } else if (command == u"invert") {
        model.InvertSelection();
    } else if (command == u"all") {
        model.SelectAll();
    } else {
        model.UnselectAll();
    }
    QCOMPARE(Written(model), after);
    QCOMPARE(count, removed);
}

void tst_PlaylistModel::eachCommandIsOneChange() {
    PlaylistModel model;
    QStringList texts;
    for (int i = 0; i < 1000; ++i) {
        texts << QString::number(i);
    }
    model.AppendAll(texts);
    // Marks the 500 even rows, so every selected entry has an unselected neighbour to change
    // places with.
    for (int i = 0; i < 1000; i += 2) {
        model.SetSelected(i, true);
    }
    // The spies are made after the list is filled and marked, so they count only what the commands
    // below send.
    QSignalSpy flags(&model, &PlaylistModel::FlagsChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Moving down takes the marks to the odd rows, the last from 998 to 999, and moving up brings
    // them back. Each move exchanges 500 pairs yet sends one dataChanged and one FlagsChanged,
    // which gives the two of each counted below.
    model.MoveSelectedDown();
    model.MoveSelectedUp();
    QCOMPARE(data.size(), 2);
    QCOMPARE(flags.size(), 2);
    // Taking out 500 scattered entries is announced as a single reset. Announcing them row by row
    // would make an attached view update once for each run of removed rows.
    QCOMPARE(model.RemoveSelected(), 500);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(removed.size(), 0);
}

void tst_PlaylistModel::selectionGestures_data() {
    QTest::addColumn<QString>("gestures"); // "c2" click, "s4" shift+click, "t1" ctrl+click,
                                           // "d3" drag, "k3" key move, "K3" shift+key move
    QTest::addColumn<QString>("after");
    QTest::newRow("click") << "c1"
                           << "A, B*, C, D, E";
    QTest::newRow("another click") << "c1 c3"
                                   << "A, B, C, D*, E";
    QTest::newRow("shift range") << "c1 s3"
                                 << "A, B*, C*, D*, E";
    // The range may run either way from the clicked row, so 3 to 0 marks the same rows as 0 to 3.
    QTest::newRow("shift range upwards") << "c3 s0"
                                         << "A*, B*, C*, D*, E";
    // Ctrl+click on 3 adds D to B, and ctrl+click on 1 then takes B away, leaving D alone.
    QTest::newRow("ctrl toggles") << "c1 t3 t1"
                                  << "A, B, C, D*, E";
    QTest::newRow("drag") << "c1 d3"
                          << "A, B*, C*, D*, E";
    // The range is measured anew from the pressed row 2 at each step: first C to E, then B to C,
    // so D and E lose their marks.
    QTest::newRow("drag back") << "c2 d4 d1"
                               << "A, B*, C*, D, E";
    // The plain key move to row 1 drops A and becomes the new start, so the extension to row 3
    // covers B to D and not A.
    QTest::newRow("keys") << "c0 k1 K3"
                          << "A, B*, C*, D*, E";
}

void tst_PlaylistModel::selectionGestures() {
    QFETCH(QString, gestures);
    QFETCH(QString, after);
    PlaylistModel model;
    Fill(model, QStringLiteral("A, B, C, D, E"));
    // One object serves the whole row of gestures, because a range starts from the row an earlier
    // gesture left behind.
    ListSelection selection(model);
    for (const QString& g : gestures.split(QLatin1Char(' '))) {
        const int row = g.mid(1).toInt();
        switch (g.at(0).unicode()) {
        case 'c':
            // The flags are shift, then ctrl, as the three kinds of click show.
            selection.Click(row, false, false);
            break;
        case 's':
            selection.Click(row, true, false);
            break;
        case 't':
            selection.Click(row, false, true);
            break;
        case 'd':
            selection.DragTo(row);
            break;
        case 'k':
            selection.MoveTo(row, false, false);
            break;
        // Stands for "K", the key move with shift held.
        default:
            selection.MoveTo(row, true, false);
            break;
        }
    }
    QCOMPARE(Written(model), after);
}

void tst_PlaylistModel::deadEntries() {
    QTemporaryDir dir;
    const QString alive = dir.filePath(QStringLiteral("alive.mp3"));
    QFile file(alive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file stays empty: an entry is alive because the file exists, whatever it holds.
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.mp3")));
    QVERIFY(!EntryIsDead(alive));
    QVERIFY(EntryIsDead(dir.filePath(QStringLiteral("folder.mp3")))); // a directory is dead
    QVERIFY(EntryIsDead(dir.filePath(QStringLiteral("gone.mp3"))));
    QVERIFY(EntryIsDead(QString()));
}

QTEST_GUILESS_MAIN(tst_PlaylistModel)
#include "tst_PlaylistModel.moc"
