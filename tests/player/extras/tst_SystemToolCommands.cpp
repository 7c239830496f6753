/*
 * Runs SystemToolCommands against recording message boxes and system tools that share one journal.
 * Each test sets the answers or failures it wants, calls a command and compares the journal's
 * text. Because questions, callbacks and system calls land in the same list, a comparison of the
 * whole list checks their order as well as their presence.
 */
#include "../support/Journal.h"
#include "../support/RecordingMessageBoxes.h"
#include "../support/RecordingSystemTools.h"
#include "player/extras/window/SystemToolCommands.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in the order declared, so the journal must stay first and commands,
// built from the other two recorders, last.
struct Tools {
    Journal journal;
    RecordingMessageBoxes messages{journal};
    RecordingSystemTools system{journal};
    // Both callbacks capture this, so a Tools must stay where it was built; a copy's callbacks
    // would still write to the first one's journal.
    SystemToolCommands commands{system, messages, [this] { journal.add(u"closing animation"_s); },
                                [this] { journal.add(u"window back"_s); }};
};

// No is the default button: F12 then Enter must leave the machine on.
const QString kQuestion =
    u"question, default No: question W a r n n i n g :: Velmora will shut down your "
    u"computer very quick.\nRunning appz will NOT be able to save any data "
    u"to disk !\n\nDo you still want to continue?"_s;

} // namespace

class tst_SystemToolCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fastShutDownNo();
    void fastShutDownYes();
    void refusedPowerOffIsReported();
    void taskbarCaptionAlternates();
    void applets_data();
    void applets();
    void logoChangesNothing();
};

// The question being the sole entry proves that a No runs neither callback and never reaches the
// power-off call.
void tst_SystemToolCommands::fastShutDownNo() {
    Tools t;
    t.messages.answers = {false};
    t.commands.FastShutDown();
    QCOMPARE(t.journal.entries, QStringList{kQuestion});
}

void tst_SystemToolCommands::fastShutDownYes() {
    Tools t;
    t.messages.answers = {true};
    t.commands.FastShutDown();
    QCOMPARE(t.journal.entries,
             (QStringList{kQuestion, u"closing animation"_s, u"system: power off"_s}));
}

// A refusal comes back after the animation has run, so the window has to be restored, and that
// happens before the message is shown.
void tst_SystemToolCommands::refusedPowerOffIsReported() {
    Tools t;
    t.messages.answers = {true};
    t.system.refusal = u"Access denied"_s;
    t.commands.FastShutDown();
    QCOMPARE(
        t.journal.entries,
        (QStringList{kQuestion, u"closing animation"_s, u"system: power off"_s, u"window back"_s,
                     u"message: exclamation Velmora98: The computer was not switched off: "
                     u"Access denied"_s}));
}

// The caption carries the state between calls: each result is passed into the next call, as a menu
// item would do with its own text. The ampersand is part of the compared string.
void tst_SystemToolCommands::taskbarCaptionAlternates() {
    Tools t;
    QString caption = u"Hide &Taskbar"_s;
    caption = t.commands.ToggleTaskbar(caption);
    QCOMPARE(caption, u"Show &Taskbar"_s);
    caption = t.commands.ToggleTaskbar(caption);
    QCOMPARE(caption, u"Hide &Taskbar"_s);
    QCOMPARE(t.journal.entries,
             (QStringList{u"system: panels hidden"_s, u"system: panels shown"_s}));
    // Where no panel is found the caption changes all the same.
    t.system.panels = 0;
    // Two toggles have brought the caption back to Hide, so a third must give Show even with no
    // panel to act on.
    QCOMPARE(t.commands.ToggleTaskbar(caption), u"Show &Taskbar"_s);
}

void tst_SystemToolCommands::applets_data() {
    QTest::addColumn<SystemTools::Applet>("applet");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("journal");
    QTest::newRow("audio started")
        << SystemTools::Applet::Audio << true << u"system: start applet 0"_s;
    QTest::newRow("display missing")
        << SystemTools::Applet::Screen << false
        << u"message: information Velmora98: No display settings program could be started. "
           u"Velmora looked for: a, b."_s;
    QTest::newRow("system information missing")
        << SystemTools::Applet::SystemInfo << false
        << u"message: information Velmora98: No system information settings program could be "
           u"started. Velmora looked for: a, b."_s;
}

// Compares just the last entry, so anything journalled before the final message goes unchecked
// here.
void tst_SystemToolCommands::applets() {
    QFETCH(SystemTools::Applet, applet);
    QFETCH(bool, installed);
    QFETCH(QString, journal);
    Tools t;
    t.system.appletsInstalled = installed;
    t.commands.StartApplet(applet);
    QCOMPARE(t.journal.entries.last(), journal);
}

void tst_SystemToolCommands::logoChangesNothing() {
    Tools t;
    t.commands.ChangeWindowsLogo();
    // The count comes first because a failed QCOMPARE leaves the function, which keeps first()
    // from being called on an empty list.
    QCOMPARE(t.journal.entries.size(), 1);
    QVERIFY(t.journal.entries.first().startsWith(u"message: information Velmora98: Linux"_s));
}

// A QCoreApplication is enough, as the message boxes are recorded and no widget is created.
QTEST_GUILESS_MAIN(tst_SystemToolCommands)
#include "tst_SystemToolCommands.moc"
