/*
 * Drives the playlist window through its menus, mouse, keys and scroll bar, then looks at the
 * entries, the main window and the journal written by the service doubles. The entries belong to
 * the main form's model, so commands from either window change the same list. Each test builds its
 * own Window, which starts the form, adds the entries and clears the journal last, so the journal
 * shows only what the test itself caused. Tests that depend on files existing create them in a
 * temporary folder.
 */
#include "../support/Texts.h"
#include "../window/MainFormFixture.h"
#include "player/core/Navigator.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// The playlist window over a main window with doubles of every service.
class tst_PlaylistWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuBar_data();
    void menuBar();
    void docksBelowTheMainWindow();
    void keepsItsSmallestSize();
    void closeBoxHidesAndShowBringsTheEntriesBack();
    void rightClickAndDeleteRemoveAtOnce();
    void clicksSelectAndDoubleClickPlays();
    void upDownControlMovesTheSelection();
    void editCommands();
    void keysOfTheList();
    void deadFilesAndTheButtons();
    void searchingATreeDisablesThePlaylistCommands();
};

namespace {

// The two pointers are borrowed from the form inside f and are good only as long as f lives.
// Entries go straight into the model, so no dialog is needed to fill the list.
struct Window {
    MainFormFixture f;
    Playlist* playlist = nullptr;
    PlaylistView* list = nullptr;

    explicit Window(const QStringList& entries = {}) {
        f.waiter.onPass = nullptr;
        f.form->StartUp();
        f.media->finishLoadsBy = MediaPlayer::Running;
        playlist = f.form->PlaylistWindow();
        list = playlist->List1();
        f.form->Entries().AppendAll(entries);
        f.journal.entries.clear();
    }
    [[nodiscard]] PlaylistModel& Model() const { return f.form->Entries(); }
    // The point is in the viewport's coordinates, so the mouse events must be sent to
    // list->viewport() and not to the list.
    [[nodiscard]] QPoint Row(int row) const {
        return list->visualRect(Model().index(row)).center();
    }
    // The selected texts in list order, joined by commas; an empty string when none is selected.
    [[nodiscard]] QString Selected() const {
        QStringList rows;
        for (int i = 0; i < Model().Count(); ++i) {
            if (Model().IsSelected(i)) {
                rows << Model().TextAt(i);
            }
        }
        return rows.join(QLatin1Char(','));
    }
    // True only when both buttons are enabled, so a false result says that at least one is
    // disabled. Both widgets must exist under these names, because the results are used without a
    // check.
    [[nodiscard]] bool TrackButtons() const {
        return f.form->findChild<QWidget*>(QStringLiteral("For1"))->isEnabled() &&
               f.form->findChild<QWidget*>(QStringLiteral("Back1"))->isEnabled();
    }
};

QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* a : menu->actions()) {
        // An entry without a shortcut still ends in the bar, as in "Close|". The portable form
        // keeps the key names independent of platform and language.
        entries << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + QLatin1Char('|') +
                                           a->shortcut().toString(QKeySequence::PortableText));
    }
    return entries;
}

} // namespace

void tst_PlaylistWindow::menuBar_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("File") << "PL_Fi"
                          << Texts({"&New Playlist|Ctrl+N", "&Open Playlist...|Ctrl+O",
                                    "&Save Playlist...|Ctrl+S", "Save Playlist &As...|", "-",
                                    "Close|"});
    QTest::newRow("Edit") << "PL_ED"
                          << Texts({"Edit ID3 &Tag...|Ctrl+T", "-", "S&ort|", "&Reverse|",
                                    "R&andomize|", "-", "&Select All|", "&Invert Selection|",
                                    "&Unselect All|"});
}

void tst_PlaylistWindow::menuBar() {
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    Window w;
    QCOMPARE(Entries(w.playlist->findChild<QMenu*>(menu)), entries);
    QStringList bar;
    for (const QAction* a : w.playlist->menuBar()->actions()) {
        bar << a->text();
    }
    QCOMPARE(bar, (Texts({"&File", "&Edit", "&Dock Me!"})));
}

void tst_PlaylistWindow::docksBelowTheMainWindow() {
    Window w;
    const QRect main = w.f.form->frameGeometry();
    // QRect::bottom() is top + height - 1, which would overlap the main window by one row of
    // pixels, so the height is added instead.
    const QPoint below(main.left(), main.top() + main.height());
    // Moves the window away first; otherwise it might already be where docking should put it.
    w.playlist->move(500, 400);
    w.playlist->Menus().MP_DM->trigger();
    QCOMPARE(w.playlist->frameGeometry().topLeft(), below);

    const QSize normal = w.playlist->size();
    // A maximized window has to return to its normal size before it can sit below the main window.
    // The window system may apply such changes later, hence the checks that wait.
    w.playlist->showMaximized();
    QTRY_VERIFY(w.playlist->isMaximized());
    w.playlist->Menus().MP_DM->trigger();
    QVERIFY(!w.playlist->isMaximized());
    QTRY_COMPARE(w.playlist->size(), normal);
    QCOMPARE(w.playlist->frameGeometry().topLeft(), below);
}

void tst_PlaylistWindow::keepsItsSmallestSize() {
    Window w;
    // As a window manager that ignores the size hints would: the window resizes itself back.
    w.playlist->setMinimumSize(1, 1);
    w.playlist->resize(200, 50);
    // The correction may arrive only through the event loop, so this waits for it. The bounds
    // apply to the frame, not to the contents.
    QTRY_VERIFY(w.playlist->frameGeometry().width() >= 352);
    QVERIFY(w.playlist->frameGeometry().height() >= 79);
    // The list and the button row follow the size.
    w.playlist->resize(500, 300);
    const auto* add = w.playlist->findChild<QWidget*>(QStringLiteral("ADD_Button"));
    QCOMPARE(w.list->width(), w.playlist->centralWidget()->width());
    // bottom() is the last pixel row inside the list, so a button row that touches the list starts
    // one below it.
    QVERIFY(add->geometry().top() >= w.list->geometry().bottom());
}

void tst_PlaylistWindow::closeBoxHidesAndShowBringsTheEntriesBack() {
    Window w({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
    // close() returns false when the window turns the close event down. Here it hides instead of
    // closing, so the window and its entries are still there to be shown again.
    QVERIFY(!w.playlist->close());
    QVERIFY(!w.playlist->isVisible());
    QCOMPARE(w.f.form->Menu().MP_HSP->text(), QStringLiteral("Show &Playlist"));
    // The same menu entry both hides and shows, and its text names what it will do next.
    w.f.form->Menu().MP_HSP->trigger();
    QVERIFY(w.playlist->isVisible());
    QCOMPARE(w.Model().Count(), 2);
    QCOMPARE(w.list->model()->rowCount(), 2);
    w.playlist->Menus().PL_EX->trigger(); // "Close" hides it as well
    QVERIFY(!w.playlist->isVisible());
}

void tst_PlaylistWindow::rightClickAndDeleteRemoveAtOnce() {
    Window w({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3")});
    // Row 1 is selected but the click lands on row 0: the selected entry b goes, not the one under
    // the pointer.
    w.Model().SetSelected(1, true);
    QTest::mouseClick(w.list->viewport(), Qt::RightButton, {}, w.Row(0));
    QCOMPARE(w.Model().Texts(), (Texts({"/m/a.mp3", "/m/c.mp3"})));
    QVERIFY(w.f.journal.entries.isEmpty()); // no question
    w.Model().SetSelected(0, true);
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key_Delete);
    QCOMPARE(w.Model().Texts(), Texts({"/m/c.mp3"}));
    w.Model().SetSelected(0, true);
    QTest::keyClick(w.list, Qt::Key_Backspace);
    QCOMPARE(w.Model().Count(), 0);
    // The list has just become empty, and with it the buttons that change the track go off.
    QVERIFY(!w.TrackButtons());
    // An empty list has no row to aim at, so the click goes to a fixed point near the corner.
    QTest::mouseClick(w.list->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // Comparing the whole journal also shows that removing with Delete and Backspace asked
    // nothing.
    QCOMPARE(w.f.journal.entries, Texts({"message: none Velmora98: No items in the playlist !!"}));
}

void tst_PlaylistWindow::clicksSelectAndDoubleClickPlays() {
    Window w({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3")});
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.Row(0));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::ShiftModifier, w.Row(2));
    QCOMPARE(w.Selected(), QStringLiteral("/m/a.mp3,/m/b.mp3,/m/c.mp3"));
    // Takes a out of the selection but leaves row 0 as the current one, so Down below goes to b
    // and not past c.
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::ControlModifier, w.Row(0));
    QCOMPARE(w.Selected(), QStringLiteral("/m/b.mp3,/m/c.mp3"));
    // The keys move the same selection: Down selects the next entry alone, Shift+Up extends.
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.Selected(), QStringLiteral("/m/b.mp3"));
    // The range starts at b, which Down selected, and grows upwards to a.
    QTest::keyClick(w.list, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(w.Selected(), QStringLiteral("/m/a.mp3,/m/b.mp3"));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.Row(1));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::ShiftModifier, w.Row(2));
    // The double click lands on c, yet b is loaded: it is the first selected entry, and tracks
    // count from 0, so the current track is 1.
    QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, Qt::ControlModifier, w.Row(2));
    QCOMPARE(w.f.media->MediaPath(), QStringLiteral("/m/b.mp3"));
    QCOMPARE(w.f.form->Navigation().CurrentTrack(), 1);
    // The title is the file's name without its folder and extension.
    QCOMPARE(w.f.form->findChild<QGroupBox*>(QStringLiteral("Player1"))->title(),
             QStringLiteral("b"));
}

void tst_PlaylistWindow::upDownControlMovesTheSelection() {
    Window w({QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")});
    w.Model().SetSelected(1, true);
    auto* updown = w.playlist->findChild<QScrollBar*>(QStringLiteral("VScroll"));
    updown->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(w.Model().Texts(), (Texts({"Q", "P", "R"})));
    // The value returns to 0 after each action. If it stayed at an end of its range, a further
    // step that way would change nothing.
    QCOMPARE(updown->value(), 0);
    // A page step moves the selection by one row, just as a single step does.
    updown->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(w.Model().Texts(), (Texts({"P", "Q", "R"})));
    // The mark has travelled with Q both ways.
    QCOMPARE(w.Selected(), QStringLiteral("Q"));
    QCOMPARE(updown->value(), 0);
}

void tst_PlaylistWindow::editCommands() {
    Window w({QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")});
    const Playlist::Menu& m = w.playlist->Menus();
    m.PL_SO->trigger();
    m.PL_RA->trigger();
    QVERIFY(m.PL_SO->isEnabled() && m.PL_RA->isEnabled());
    QCOMPARE(w.Model().Texts(), (Texts({"P", "Q", "R"}))); // both do nothing
    m.PL_RE->trigger();
    QCOMPARE(w.Model().Texts(), (Texts({"R", "Q", "P"})));
    m.MP_SA->trigger();
    QCOMPARE(w.Selected(), QStringLiteral("R,Q,P"));
    // With Q alone unselected, inverting leaves exactly Q selected.
    w.Model().SetSelected(1, false);
    m.PL_IS->trigger();
    QCOMPARE(w.Selected(), QStringLiteral("Q"));
    m.PL_UA->trigger();
    QCOMPARE(w.Selected(), QString());
    // Set beforehand so that the check after New can see it being cleared.
    w.f.form->EntryCommands().SetPlaylistFileKnown(true);
    m.MP_NPL->trigger();
    QCOMPARE(w.Model().Count(), 0);
    QVERIFY(!w.f.form->EntryCommands().PlaylistFileKnown());
    QVERIFY(w.f.journal.starting(QStringLiteral("media:")).isEmpty()); // the player untouched
}

void tst_PlaylistWindow::keysOfTheList() {
    Window w({QStringLiteral("P")});
    w.list->setFocus();
    // The extra Shift makes this another key combination, and the list must not take it for
    // Ctrl+F.
    QTest::keyClick(w.list, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(w.f.journal.entries.isEmpty());
    // One press, one dialog: the hidden menus' shortcuts act only while those menus are open.
    QTest::keyClick(w.list, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(
        w.f.journal.entries,
        Texts({"dialog: open files \"Choose files to add to playlist (multiselect support):\""}));
    QTest::keyClick(w.list, Qt::Key_D, Qt::ControlModifier);
    // Exactly one entry more than before, so Ctrl+D too opens a single dialog.
    QCOMPARE(w.f.journal.entries.size(), 2);
    QVERIFY(w.f.journal.entries.last().startsWith(QStringLiteral("dialog: folder")));
    QTest::keyClick(w.list, Qt::Key_Escape);
    QVERIFY(!w.playlist->isVisible());
}

void tst_PlaylistWindow::deadFilesAndTheButtons() {
    QTemporaryDir dir;
    const QString alive = dir.filePath(QStringLiteral("alive.mp3"));
    QFile file(alive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The first two names are never created on disk, so just the third entry is alive.
    Window w({dir.filePath(QStringLiteral("x.mp3")), dir.filePath(QStringLiteral("y.mp3")), alive});
    w.f.form->Menu().MP_DF->trigger();
    QCOMPARE(w.Model().Texts(), QStringList{alive});
    // Loads the last entry while its file still exists, so that its removal below has a loaded
    // path to clear.
    w.f.form->Navigation().LoadTrack(0);
    QVERIFY(QFile::remove(alive));
    w.f.form->Menu().MP_DF->trigger();
    QCOMPARE(w.Model().Count(), 0);
    // Removing the entry that was loaded empties the player's path as well.
    QCOMPARE(w.f.media->MediaPath(), QString());
    QVERIFY(!w.TrackButtons());
    w.f.form->Menu().MP_ABS->trigger();
    QCOMPARE(w.f.journal.entries.last(),
             QStringLiteral("message: none Velmora98: No items in the playlist !!"));
}

void tst_PlaylistWindow::searchingATreeDisablesThePlaylistCommands() {
    QTemporaryDir tree;
    QFile song(tree.filePath(QStringLiteral("a.mp3")));
    QVERIFY(song.open(QIODevice::WriteOnly));
    song.close();
    Window w;
    const MainMenu& m = w.f.form->Menu();
    bool busyWhileSearching = false;
    // The disabled state exists only during the search, so it is recorded from the hook the waiter
    // calls. If the hook never ran, the flag would stay false and the test would fail.
    w.f.waiter.onPass = [&] {
        busyWhileSearching = !w.playlist->isEnabled() && !m.MP_AD->isEnabled() &&
                             !m.MP_OP->isEnabled() && !m.MP_DF->isEnabled() &&
                             QApplication::overrideCursor() != nullptr;
    };
    // The answer the folder dialog's double gives, so the search starts in the temporary tree
    // without a real dialog.
    w.f.folders.answers = {tree.path()};
    w.playlist->List1()->setFocus();
    // Returns only when the search is over, so the checks below see the finished state.
    m.MP_AD->trigger();
    QVERIFY(busyWhileSearching);
    QVERIFY(w.playlist->isEnabled());
    QVERIFY(m.MP_AD->isEnabled() && m.MP_OP->isEnabled() && m.MP_DF->isEnabled());
    // An override cursor left in place would keep the whole application showing it.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(w.Model().Count(), 1);
    // The list was empty before, so finding one song is what turns the track buttons on.
    QVERIFY(w.TrackButtons());
    QCOMPARE(w.f.journal.entries.last(),
             QStringLiteral("message: information Velmora98:  1 directories has(ve) been "
                            "searched.\n\r 1 file(s) has(ve) been found."));
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_PlaylistWindow)
#include "tst_PlaylistWindow.moc"
