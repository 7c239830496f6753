/*
 * Drives the player's main window, its menus and its playlist window through real widgets and
 * actions, and checks both what they show and what they ask of the services behind them. Each test
 * builds its own MainFormFixture, so no state passes from one test to the next. The services write
 * their calls as text lines into the fixture's journal, and tests compare those lines, sometimes
 * the whole journal and sometimes a filtered part. StartUp() shows both windows and changes
 * several menu checks, so tests of the freshly built form leave it out. Callbacks such as
 * about.whileShown and waiter.onPass must be set before the action that runs them.
 */
#include "../support/Texts.h"
#include "MainFormFixture.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/extras/ExplodeFrames.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"
#include "player/window/MediaDisplay.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself but supplies the rows for the slot it is named after, so the two names must change
// together. A failed QCOMPARE or QVERIFY returns from its function only, so one placed in a helper
// would not stop the test that called it.
class tst_MainForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menus_data();
    void menus();
    void clientAreaBelowTheMenuBar();
    void controlsStandWhereTheLayoutPutsThem();
    void startUpDrivesTheServicesInOrder();
    void afterStartUp();
    void topMostToggles();
    void autoStartFollowsItsCheck();
    void startsTheSiblingPrograms_data();
    void startsTheSiblingPrograms();
    void doubleClickRestartsAsANewInstance();
    void componentNoticeShowsWithoutWaiting();
    void helpAndAboutMessages();
    void ctrlTReachesTheTagEditorOncePerKeyPress();
    void playlistToggleFollowsTheCaption();
    void closingAnimatesThenQuits();
    void transportKeysAndControls();
    void currentTrackIsMarked();
    void controlsSayWhatTheyAre();
};

namespace {

// "caption|shortcut|check": check is "" (not checkable), "on" or "off"; "-" is a separator.
QStringList Entries(const QMenu* menu) {
    // Entries come out in menu order, so a moved entry fails a comparison as surely as a missing
    // one. An action "&AutoStart" with no shortcut and its check set becomes "&AutoStart||on".
    QStringList entries;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        // A command that cannot be checked also answers false to isChecked(), so isCheckable() is
        // asked first; otherwise "&Exit|Ctrl+E|" would read "&Exit|Ctrl+E|off".
        const QString check = !a->isCheckable()
                                  ? QString()
                                  : (a->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        // PortableText keeps the shortcut the same in every locale. The three values go into one
        // arg() call, which replaces the markers in a single pass, so a percent sign in a caption
        // is not taken for a marker.
        entries << QStringLiteral("%1|%2|%3")
                       .arg(a->text(), a->shortcut().toString(QKeySequence::PortableText), check);
    }
    return entries;
}

} // namespace

// Each row pairs the object name of a menu with its complete list of entries in the form that
// Entries() writes. The first row has no name and stands for the menu bar itself.
void tst_MainForm::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("menu bar") << QString()
                              << Texts({"&File", "&Playlist", "&Settings", "&MP3 Toolz", "&Help"});
    QTest::newRow("File") << QStringLiteral("MP_FILE")
                          << Texts({"&New Instance|Ctrl+N|", "-", "&Open Playlist...|Ctrl+O|",
                                    "&Save Playlist...|Ctrl+S|", "Save Playlist &As...||", "-",
                                    "&Fast Shut Down|F12|", "&Exit|Ctrl+E|"});
    QTest::newRow("Playlist") << QStringLiteral("MP_PLA")
                              << Texts({"Hide &Playlist|Ctrl+H|", "-",
                                        "Edit &Tag Informations...|Ctrl+T|"});
    // The checks are those of a form that has not been started: both TopMost entries are on here,
    // while afterStartUp() finds them off. The entry for playing the next track goes the other
    // way, off in the "fades" row and on after start-up.
    QTest::newRow("Settings") << QStringLiteral("MP_SET")
                              << Texts({"&AutoStart||on", "Change &Player Colors||",
                                        "&Fade In/Out Options||", "Tag &Code Page||",
                                        "Tag &Source||", "-", "&Player TopMost|F2|on",
                                        "Play&list TopMost|F3|on", "Hide &Taskbar||", "-",
                                        "Change &Audio Settings...||",
                                        "Change &Display Settings...||", "Change &Windows Logo||",
                                        "-", "System &Info...||"});
    QTest::newRow("colours") << QStringLiteral("MP_CPC")
                             << Texts({"&Forecolor...||", "&Backcolor...||"});
    QTest::newRow("fades") << QStringLiteral("MP_FIO")
                           << Texts({"Select Fade &In Time...||", "Select Fade &Out Time...||",
                                     "&Play Next Track When Fade Out||off"});
    QTest::newRow("MP3 Toolz") << QStringLiteral("MP_TOOLZ")
                               << Texts({"&Quillet...||", "&Dorvane...||"});
    QTest::newRow("Help") << QStringLiteral("MP_HELP")
                          << Texts({"&Help|F1|", "Contact &Tarvish...||", "-",
                                    "&About Velmora'98...||",
                                    "&About Velmora'98 (Win98 version)...||",
                                    "About &Quillet'98...||", "About &Dorvane'98...||"});
    QTest::newRow("hidden add") << QStringLiteral("MP_ADD")
                                << Texts({"&Add Files...|Ctrl+F|", "&Add Directory...|Ctrl+D|"});
    QTest::newRow("hidden remove")
        << QStringLiteral("MP_REMOVE")
        << Texts({"&All||", "All &But Selected||", "&Selected|Del|", "-", "&Dead Files||"});
}

void tst_MainForm::menus() {
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    MainFormFixture f;
    // The bar holds captions only, so it is compared directly and the test ends before the lookup
    // of a menu by name.
    if (menu.isEmpty()) {
        QStringList bar;
        for (const QAction* a : f.form->menuBar()->actions()) {
            bar << a->text();
        }
        QCOMPARE(bar, entries);
        return;
    }
    const auto* found = f.form->findChild<QMenu*>(menu);
    // Entries() dereferences the menu, so a wrong object name has to end the test here.
    QVERIFY(found);
    QCOMPARE(Entries(found), entries);
    // The two pop-up menus of the playlist window never show in the menu bar.
    const bool hidden = menu == QStringLiteral("MP_ADD") || menu == QStringLiteral("MP_REMOVE");
    // Membership is decided by the menu pointer and not by the caption, so a different menu with
    // the same text would not count.
    bool inBar = false;
    for (const QAction* a : f.form->menuBar()->actions()) {
        inBar = inBar || a->menu() == found;
    }
    // Four names are expected outside the bar: the two pop-ups and the two submenus MP_CPC and
    // MP_FIO. For MP_FILE the right side is true, so the scan must have found it; for MP_FIO
    // hidden is false, but the name comparison still makes the right side false.
    QCOMPARE(inBar,
             !hidden && menu != QStringLiteral("MP_CPC") && menu != QStringLiteral("MP_FIO"));
}

void tst_MainForm::clientAreaBelowTheMenuBar() {
    MainFormFixture f;
    f.form->StartUp();
    const QWidget* client = f.form->centralWidget();
    // The height of the menu bar depends on the style and font in use, so it is read from the
    // form. With a bar of 22 pixels the client area would start at y = 22 and the window would be
    // 344 by 127.
    const int menuHeight = f.form->menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(client->geometry(), QRect(0, menuHeight, 344, 105));
    QCOMPARE(f.form->size(), QSize(344, 105 + menuHeight));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Velmora - Speed: 100%"));
}

void tst_MainForm::controlsStandWhereTheLayoutPutsThem() {
    MainFormFixture f;
    f.form->StartUp();
    // Geometry is relative to the parent widget, so the numbers of controls with different parents
    // cannot be compared with each other. An unknown name gives an empty rectangle, which fails
    // the comparison without dereferencing null.
    const auto at = [&f](const char* name) {
        const auto* w = f.form->findChild<QWidget*>(QLatin1StringView(name));
        return w != nullptr ? w->geometry() : QRect();
    };
    QCOMPARE(at("Player1"), QRect(8, 0, 329, 99));
    QCOMPARE(at("AMov1"), QRect(45, 23, 192, 73));
    QCOMPARE(at("Back1"), QRect(8, 73, 20, 19));
    QCOMPARE(at("For1"), QRect(28, 73, 20, 19));
    QCOMPARE(at("F_IN"), QRect(18, 26, 20, 17));
    QCOMPARE(at("F_Out"), QRect(18, 51, 20, 17));
    QCOMPARE(at("VolumeF"), QRect(237, 18, 85, 33));
    QCOMPARE(at("PlayrateF"), QRect(237, 55, 85, 34));
    QCOMPARE(at("VolumeH"), QRect(6, 14, 73, 13));

    // A component that resized itself is put back at its next state change.
    f.form->findChild<QWidget*>(QStringLiteral("AMov1"))->setGeometry(0, 0, 300, 200);
    f.media->ChangeState(2);
    QCOMPARE(at("AMov1"), QRect(45, 23, 192, 73));
}

void tst_MainForm::startUpDrivesTheServicesInOrder() {
    MainFormFixture f;
    // The stored text has a leading space, and the journal below still expects the number 255, so
    // reading the colour has to tolerate the blank.
    f.settings.values[QStringLiteral("Settings/FrontColor")] = QStringLiteral(" 255");
    bool bothShown = false;
    // The splash appears inside StartUp(), so window visibility can only be sampled from this
    // callback. The flag starts as false, so a splash that never appears fails the test too.
    f.about.whileShown = [&f, &bothShown] {
        bothShown = f.form->isVisible() && f.form->PlaylistWindow()->isVisible();
    };
    f.form->StartUp();
    QVERIFY(bothShown); // both windows were up when the splash showed
    // The order is part of the expectation, and so is the length: the whole journal is compared,
    // so an extra or repeated call fails as well. Reading BackColor is followed by no colour call
    // in this list.
    const QStringList expected = {
        QStringLiteral("settings: read FrontColor"),
        QStringLiteral("media: SetDisplayForeColor(255)"),
        QStringLiteral("settings: read BackColor"),
        QStringLiteral("media: SetWaveOutVolume(ffff, fffe)"),
        QStringLiteral("about: oval"),
    };
    QCOMPARE(f.journal.entries, expected);
}

void tst_MainForm::afterStartUp() {
    MainFormFixture f;
    f.form->StartUp();
    const MainMenu& m = f.form->Menu();
    // Start-up turns this check on and the two TopMost checks off, compared with the freshly built
    // form that menus() examines.
    QVERIFY(m.MP_PNT->isChecked());
    QVERIFY(m.MP_AS->isChecked());
    QVERIFY(!m.MP_PTM->isChecked());
    QVERIFY(!m.MP_LTM->isChecked());
    QCOMPARE(m.MP_HSP->text(), QStringLiteral("Hide &Playlist"));
    QVERIFY(!f.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Playlist* playlist = f.form->PlaylistWindow();
    QVERIFY(!playlist->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.form->mask().isEmpty()); // the whole window shows

    // The playlist window hangs below the main window, 352 pixels wide.
    QVERIFY(playlist->isVisible());
    QCOMPARE(playlist->windowTitle(), QStringLiteral("Playlist Editor:"));
    QCOMPARE(playlist->width(), 352);
    // Top plus height is the first row below the frame. With a top of 100 and a height of 150 the
    // playlist starts at 250, whereas QRect::bottom() would give 249 and make the windows overlap
    // by a pixel.
    const QRect main = f.form->frameGeometry();
    QCOMPARE(playlist->frameGeometry().topLeft(), QPoint(main.left(), main.top() + main.height()));

    const Main_Module& s = f.form->Module();
    QCOMPARE(s.FadeInTime(), 4000);
    QCOMPARE(s.FadeOutTime(), 8000);
    QVERIFY(f.form->Navigation().AutoStart());
    QVERIFY(s.PlayNextWhenFadeOut());
    // A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 1440 / 96 = 15 twips.
    QCOMPARE(s.PixelTwipsX(), 15);
    // The playlist is still empty, so there is no track to step to in either direction.
    QVERIFY(!f.form->findChild<QWidget*>(QStringLiteral("Back1"))->isEnabled());
    QVERIFY(!f.form->findChild<QWidget*>(QStringLiteral("For1"))->isEnabled());
    QCOMPARE(f.media->MediaPath(), QString());
}

void tst_MainForm::topMostToggles() {
    MainFormFixture f;
    f.form->StartUp();
    const MainMenu& m = f.form->Menu();
    Playlist* playlist = f.form->PlaylistWindow();
    // Changing the flags of a shown window through setWindowFlags() hides it, and showing it again
    // may move it. The position is therefore kept here and compared after the key press, together
    // with the visibility.
    const QPoint place = f.form->pos();
    f.form->activateWindow();
    // A key shortcut fires only in the active window, and activation arrives later through the
    // window system, so the test waits for it before sending F2.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_F2);
    QVERIFY(m.MP_PTM->isChecked());
    QVERIFY(f.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.form->pos(), place);
    QVERIFY(!playlist->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The two windows keep separate flags. Both are checked after each switch, so a toggle that
    // also changed the other window would be noticed.
    m.MP_LTM->trigger();
    QVERIFY(playlist->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    m.MP_PTM->trigger();
    QVERIFY(!f.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(playlist->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(playlist->isVisible());
}

// The check is on after start-up, so the first trigger clears it and the second sets it again. The
// navigator has to follow both times.
void tst_MainForm::autoStartFollowsItsCheck() {
    MainFormFixture f;
    f.form->StartUp();
    f.form->Menu().MP_AS->trigger();
    QVERIFY(!f.form->Navigation().AutoStart());
    QVERIFY(!f.form->Menu().MP_AS->isChecked());
    f.form->Menu().MP_AS->trigger();
    QVERIFY(f.form->Navigation().AutoStart());
}

// The first column is the object name of an action, the second the journal line its trigger must
// leave. The brackets hold the arguments: a new instance gets one, the sibling programs get none.
void tst_MainForm::startsTheSiblingPrograms_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("started");
    QTest::newRow("new instance") << QStringLiteral("MP_NI")
                                  << QStringLiteral(
                                         "start: /opt/velmora/bin/velmora [--new-instance]");
    QTest::newRow("Quillet") << QStringLiteral("MP_QU")
                             << QStringLiteral("start: /opt/velmora/bin/quillet []");
    QTest::newRow("Dorvane") << QStringLiteral("MP_DO")
                             << QStringLiteral("start: /opt/velmora/bin/dorvane []");
}

void tst_MainForm::startsTheSiblingPrograms() {
    QFETCH(QString, entry);
    QFETCH(QString, started);
    MainFormFixture f;
    f.form->findChild<QAction*>(entry)->trigger();
    // The starter reports the program missing; nothing is shown for that.
    QCOMPARE(f.journal.entries, QStringList{started});
}

void tst_MainForm::doubleClickRestartsAsANewInstance() {
    MainFormFixture f;
    // The signal is emitted straight from the display widget, so the test covers the form's
    // reaction to it without depending on mouse events.
    Q_EMIT f.form->findChild<MediaDisplay*>()->DoubleClicked();
    // The new player must not hand over to this one, which is ending.
    QVERIFY(f.journal.entries.contains(
        QStringLiteral("start: /opt/velmora/bin/velmora [--new-instance]")));
    QCOMPARE(f.quits, 1);
}

// What the component has to tell the user comes in a box that lets playback go on.
void tst_MainForm::componentNoticeShowsWithoutWaiting() {
    MainFormFixture f;
    const QString text = QStringLiteral("No sound output could be opened: none here");
    // The prefix "notice: " tells this box apart from the "message: " boxes that
    // helpAndAboutMessages() expects, so a change to the other kind of box would leave the
    // filtered list empty.
    Q_EMIT f.media->Notice(text);
    QCOMPARE(f.journal.starting(QStringLiteral("notice: ")),
             QStringList{QStringLiteral("notice: exclamation Velmora98: ") + text});
}

void tst_MainForm::helpAndAboutMessages() {
    MainFormFixture f;
    const MainMenu& m = f.form->Menu();
    m.MP_HE->trigger();
    QCOMPARE(f.journal.entries.last(),
             QStringLiteral(
                 "message: exclamation Velmora98: Read the readme.txt file for more informations"));
    m.MP_RENA->trigger();
    QVERIFY(f.journal.entries.last().startsWith(
        QStringLiteral("message: information About Quillet: Quillet v2.0 - Win32 API Edition\n\n"
                       "This tool will rename")));
    // The sentences wrap as whole paragraphs, never at the end of a fixed line.
    QVERIFY(f.journal.entries.last().endsWith(
        QStringLiteral("in the selected directory using the ID3 Tags (if present).")));
    m.MP_SC->trigger();
    // Exactly two line breaks are allowed in the whole text, so breaks added at the end of each
    // wrapped line would raise the count and fail.
    QCOMPARE(f.journal.entries.last().count(QLatin1Char('\n')), 2);
    QVERIFY(f.journal.entries.last().startsWith(
        QStringLiteral("message: information About Dorvane98: Dorvane v2.0")));
    m.MP_CT->trigger();
    QVERIFY(f.journal.entries.last().startsWith(
        QStringLiteral("message: information Contact the author:: ")));
    m.MP_AB->trigger();
    m.MP_ACW98->trigger();
    // Taking the last two entries checks both About boxes and their order. With ten entries in the
    // journal, mid(8) yields those at index 8 and 9.
    QCOMPARE(f.journal.entries.mid(f.journal.entries.size() - 2),
             (QStringList{QStringLiteral("about: oval"), QStringLiteral("about: scalloped")}));
}

void tst_MainForm::ctrlTReachesTheTagEditorOncePerKeyPress() {
    MainFormFixture f;
    // Ctrl+T reaches the tag editor once per key press, even with the list's key release.
    Playlist* playlist = f.form->PlaylistWindow();
    f.form->StartUp();
    playlist->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(playlist));
    playlist->List1()->setFocus();
    f.form->Entries().Append(QStringLiteral("/nowhere/missing.mp3"));
    f.form->Entries().SetSelected(0, true);
    // The editor waits for the user, so the click has to come from this callback, which runs while
    // the form is waiting. When no editor is found the lookup gives null and the pass does
    // nothing.
    f.waiter.onPass = [&f] {
        if (auto* editor = f.form->findChild<QDialog*>(QStringLiteral("ID_Form"))) {
            editor->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        }
    };
    f.journal.entries.clear();
    // keyClick() sends the press and the release. The list must hold exactly one message
    // afterwards, so a second reaction to the release would show up as a duplicate.
    QTest::keyClick(playlist->List1(), Qt::Key_T, Qt::ControlModifier);
    // The editor also reads the code page of the tags, which is no message.
    QCOMPARE(f.journal.starting(QStringLiteral("message: ")),
             QStringList{QStringLiteral("message: critical Velmora98: Error opening file")});
}

void tst_MainForm::playlistToggleFollowsTheCaption() {
    MainFormFixture f;
    f.form->StartUp();
    Playlist* playlist = f.form->PlaylistWindow();
    QAction* toggle = f.form->Menu().MP_HSP;
    toggle->trigger();
    QVERIFY(!playlist->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Show &Playlist"));
    toggle->trigger();
    QVERIFY(playlist->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Hide &Playlist"));
    // While the About box has it disabled, the playlist window ignores a close request.
    playlist->setEnabled(false);
    // close() returns false whenever the close event is refused, both here and in the enabled case
    // below. Only the visibility tells the two apart: the disabled window stays up, the enabled
    // one disappears.
    QVERIFY(!playlist->close());
    QVERIFY(playlist->isVisible());
    playlist->setEnabled(true);
    // Closing the playlist window only hides it.
    QVERIFY(!playlist->close());
    QVERIFY(!playlist->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Show &Playlist"));
}

// Play/pause, stop and the position bar sit inside the component's area; Space plays and pauses
// in both windows, the arrows seek in the main window, Enter plays the list's entry.
void tst_MainForm::transportKeysAndControls() {
    MainFormFixture f;
    f.form->StartUp();
    // This has to be set before LoadTrack(), because it is the state the media double takes when a
    // load finishes. The first press of Space below counts on a running track.
    f.media->finishLoadsBy = MediaPlayer::Running;
    f.form->Entries().AppendAll({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
    f.form->Navigation().LoadTrack(0);
    f.media->SetTimes(60, 180);
    const auto* component = f.form->findChild<QWidget*>(QStringLiteral("AMov1"));
    auto* playPause = component->findChild<QToolButton*>(QStringLiteral("PlayPause"));
    auto* stop = component->findChild<QToolButton*>(QStringLiteral("StopTrack"));
    auto* bar = component->findChild<QSlider*>(QStringLiteral("Position"));
    QVERIFY(playPause && stop && bar);
    const QRect area(QPoint(0, 0), component->size());
    for (const QWidget* control :
         {static_cast<const QWidget*>(playPause), static_cast<const QWidget*>(stop),
          static_cast<const QWidget*>(bar)}) {
        // mapTo() converts the control's origin into the component's coordinates, so the check
        // also holds for a control that sits in a nested widget.
        const QRect within(control->mapTo(component, QPoint(0, 0)), control->size());
        QVERIFY2(area.contains(within), control->objectName().toUtf8());
    }
    QVERIFY(bar->isEnabled());

    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // Returns the Start, Stop and Seek calls made since the last time and empties the journal. The
    // prefix "media: S" alone would also let through calls such as SetMediaPath, so the second
    // test narrows it.
    const auto calls = [&f] {
        QStringList found;
        for (const QString& call : f.journal.starting(QStringLiteral("media: S"))) {
            if (call.startsWith(QStringLiteral("media: St")) ||
                call.startsWith(QStringLiteral("media: Seek"))) {
                found << call;
            }
        }
        f.journal.entries.clear();
        return found;
    };
    // Throws away what start-up and loading have written, so that the first comparison sees the
    // key presses alone.
    calls();
    QTest::keyClick(f.form.get(), Qt::Key_Space);
    // The button is named after what it will do next: once Space has stopped the track it offers
    // "Play", and after the second press "Pause".
    QCOMPARE(playPause->accessibleName(), QStringLiteral("Play"));
    QTest::keyClick(f.form.get(), Qt::Key_Space);
    QCOMPARE(playPause->accessibleName(), QStringLiteral("Pause"));
    // An arrow moves by five seconds from the current position: 60 + 5 = 65, then 65 - 5 = 60.
    QTest::keyClick(f.form.get(), Qt::Key_Right);
    QTest::keyClick(f.form.get(), Qt::Key_Left);
    QCOMPARE(calls(),
             (QStringList{QStringLiteral("media: Stop()"), QStringLiteral("media: Start()"),
                          QStringLiteral("media: Seek(65)"), QStringLiteral("media: Seek(60)")}));

    // The bar counts tenths of a second, so 900 asks for second 90 of the 180.
    bar->setValue(900); // as the accessibility bus or a key on the bar moves it
    playPause->click();
    // The click before has already stopped the track, so this one adds only the return to second 0
    // and no further Stop().
    stop->click();
    QCOMPARE(calls(),
             (QStringList{QStringLiteral("media: Seek(90)"), QStringLiteral("media: Stop()"),
                          QStringLiteral("media: Seek(0)")}));

    Playlist* playlist = f.form->PlaylistWindow();
    playlist->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(playlist));
    playlist->List1()->setFocus();
    f.form->Entries().SetSelected(1, true);
    QTest::keyClick(playlist->List1(), Qt::Key_Return);
    QCOMPARE(f.media->MediaPath(), QStringLiteral("/m/b.mp3"));
    QCOMPARE(f.media->PlayState(), int(MediaPlayer::Running));
    QTest::keyClick(playlist->List1(), Qt::Key_Space);
    QCOMPARE(f.media->PlayState(), int(MediaPlayer::Stopped));
}

// The playing entry is marked in the list and named on the display, the caption stays the
// speed's.
void tst_MainForm::currentTrackIsMarked() {
    MainFormFixture f;
    f.form->StartUp();
    f.media->finishLoadsBy = MediaPlayer::Running;
    PlaylistView* list = f.form->PlaylistWindow()->List1();
    const auto* display = f.form->findChild<MediaDisplay*>();
    // -1 stands for no marked entry, both before the first load and after Unload().
    QCOMPARE(list->CurrentEntry(), -1);
    f.form->Entries().AppendAll({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
    f.form->Navigation().LoadTrack(1);
    QCOMPARE(list->CurrentEntry(), 1);
    QCOMPARE(display->Title(), QStringLiteral("b"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Velmora - Speed: 100%"));
    // Entry 1 is the last of the two, so the next track wraps round to entry 0.
    f.form->Navigation().NextTrack();
    QCOMPARE(list->CurrentEntry(), 0);
    QCOMPARE(display->Title(), QStringLiteral("a"));
    f.form->Navigation().Unload();
    QCOMPARE(list->CurrentEntry(), -1);
}

// What a screen reader hears of each control, and that the bars take the focus by Tab.
void tst_MainForm::controlsSayWhatTheyAre() {
    MainFormFixture f;
    f.form->StartUp();
    // Looks in the main window first and then in the playlist window, where List1 is found. A
    // widget that exists in neither has no accessible interface, so the result is an empty name
    // and the comparison fails.
    const auto named = [&f](const char* objectName) {
        QWidget* w = f.form->findChild<QWidget*>(QLatin1StringView(objectName));
        if (w == nullptr) {
            w = f.form->PlaylistWindow()->findChild<QWidget*>(QLatin1StringView(objectName));
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a != nullptr ? a->text(QAccessible::Name) : QString();
    };
    // Qt can derive an accessible name from the title of a parent group box. The title is set to a
    // song here to show that the controls still report their own names.
    f.form->findChild<QGroupBox*>(QStringLiteral("Player1"))->setTitle(QStringLiteral("Song"));
    QCOMPARE(named("F_Out"), QStringLiteral("Fade Out Current Song"));
    QCOMPARE(named("F_IN"), QStringLiteral("Fade In Current Song"));
    QCOMPARE(named("Back1"), QStringLiteral("Previous Track"));
    QCOMPARE(named("For1"), QStringLiteral("Next Track"));
    QCOMPARE(named("VolumeH"), QStringLiteral("Volume"));
    QCOMPARE(named("PlayrateH"), QStringLiteral("Playrate:"));
    QCOMPARE(named("Position"), QStringLiteral("Position"));
    QCOMPARE(named("List1"), QStringLiteral("Playlist"));
    for (const char* button : {"F_Out", "F_IN", "Back1", "For1"}) {
        QVERIFY(!f.form->findChild<QWidget*>(QLatin1StringView(button))->toolTip().isEmpty());
    }
    for (const char* bar : {"VolumeH", "PlayrateH", "Position"}) {
        QVERIFY(f.form->findChild<QWidget*>(QLatin1StringView(bar))->focusPolicy() & Qt::TabFocus);
    }

    f.media->finishLoadsBy = MediaPlayer::Running;
    f.form->Entries().Append(QStringLiteral("/m/a.mp3"));
    f.form->Navigation().LoadTrack(0);
    f.media->SetTimes(61, 180);
    f.media->ChangeState(MediaPlayer::Stopped);
    auto* display = f.form->findChild<MediaDisplay*>();
    QCOMPARE(display->accessibleDescription(), QStringLiteral("a /m/a.mp3")); // the double's text
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(
        f.form->findChild<QWidget*>(QStringLiteral("Position")));
    // The position of 61 seconds reads as 610, since the bar works in tenths of a second.
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 610);
}

void tst_MainForm::closingAnimatesThenQuits() {
    MainFormFixture f;
    f.form->StartUp();
    // The size is taken while the window is still up, because the expected frames are computed
    // from it after closing.
    const QSize size = f.form->size();
    f.form->Menu().MP_EX->trigger();
    QCOMPARE(f.quits, 1);
    QVERIFY(!f.form->isVisible());
    // The window is left with the closing animation's last, smallest frame.
    const std::vector<QRect> frames = ExplodeFrames(size.width(), size.height(), 25, 0);
    QCOMPARE(f.form->mask(), QRegion(frames.back()));
}

// Supplies main() with a QApplication, which the widgets need. The generated moc code is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_MainForm)
#include "tst_MainForm.moc"
