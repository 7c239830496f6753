/*
 * Checks the controller's start-up and the state it keeps. The fakes and the recording host write
 * into one journal, so a test can compare the order of calls across objects that know nothing of
 * each other. Values in the settings and the screen's resolution have to be in place before
 * StartUp, which reads them. The other tests look at defaults, at change signals and at the
 * storing of a chosen colour.
 */
#include "../support/FakeMediaPlayer.h"
#include "../support/FakeMessageBoxes.h"
#include "../support/FakeSettingsStore.h"
#include "../support/Journal.h"
#include "../support/ManualClock.h"
#include "../support/ManualWaiter.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/StartUpHost.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every effect of the start-up as one journal line.
class RecordingHost final : public StartUpHost {
public:
    explicit RecordingHost(Journal& journal)
        : m_journal(journal) {}
    // Open to the tests, which set another resolution before the start-up asks for it.
    double dpiX = 96;
    double dpiY = 96;

    [[nodiscard]] double LogicalDpiX() const override { return dpiX; }
    [[nodiscard]] double LogicalDpiY() const override { return dpiY; }
    void MakeMainWindowTopMost() override { m_journal.add(QStringLiteral("main top-most")); }
    void OpenMainWindow() override { m_journal.add(QStringLiteral("open animation")); }
    void ShowPlaylist() override { m_journal.add(QStringLiteral("show playlist")); }
    void ShowSplash() override { m_journal.add(QStringLiteral("splash")); }
    void FocusMainWindow() override { m_journal.add(QStringLiteral("focus main")); }
    void TogglePlayNextTrackWhenFadeOut() override {
        m_journal.add(QStringLiteral("toggle play next"));
    }
    void TogglePlayerTopMost() override { m_journal.add(QStringLiteral("toggle player top-most")); }
    void TogglePlaylistTopMost() override {
        m_journal.add(QStringLiteral("toggle playlist top-most"));
    }

private:
    // Held by reference, so the journal must outlive the host. Module declares its journal first
    // and thereby destroys it last.
    Journal& m_journal;
};

// A controller over doubles of everything it drives, all writing into one journal.
struct Module {
    Journal journal;
    FakeSettingsStore settings{journal};
    FakeMediaPlayer media{journal};
    ManualClock clock;
    ManualWaiter waiter{clock};
    RecordingHost host{journal};
    PlaylistModel playlist;
    FakeMessageBoxes messages;
    PlaybackLevels levels;
    Navigator navigator{media, playlist, waiter, levels};
    PlaylistCommands commands{playlist, navigator, messages};
    Main_Module module{media, navigator, commands, settings};
};

} // namespace

class tst_Main_Module : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsTheStepsInOrder();
    void blackAndAbsentColoursLeaveTheDefault_data();
    void blackAndAbsentColoursLeaveTheDefault();
    void twipsPerPixelFromTheScreen_data();
    void twipsPerPixelFromTheScreen();
    void stateHasItsDefaultsAfterwards();
    void changesAreAnnounced();
    void chosenColourIsShownAndKept();
};

void tst_Main_Module::runsTheStepsInOrder() {
    Module m;
    // Colours are stored as decimal text with a leading blank, the form SetDisplayColor writes,
    // and the reader has to accept that blank.
    m.settings.values[QStringLiteral("Settings/FrontColor")] = QStringLiteral(" 255");
    m.settings.values[QStringLiteral("Settings/BackColor")] = QStringLiteral(" 65280");
    m.module.StartUp(m.host);
    // The colours are applied before the window opens, and each one is read and set before the
    // next is read. The three toggles come last, after the focus has gone back to the main window.
    const QStringList expected = {
        QStringLiteral("settings: read FrontColor"),
        QStringLiteral("media: SetDisplayForeColor(255)"),
        QStringLiteral("settings: read BackColor"),
        QStringLiteral("media: SetDisplayBackColor(65280)"),
        QStringLiteral("main top-most"),
        QStringLiteral("open animation"),
        QStringLiteral("show playlist"),
        QStringLiteral("media: SetWaveOutVolume(ffff, fffe)"),
        QStringLiteral("splash"),
        QStringLiteral("focus main"),
        QStringLiteral("toggle play next"),
        QStringLiteral("toggle player top-most"),
        QStringLiteral("toggle playlist top-most"),
    };
    // The whole journal is compared, so an added, missing or moved call fails here, even one that
    // does no harm by itself.
    QCOMPARE(m.journal.entries, expected);
}

// A stored 0 is treated like a missing entry, and so are text that is no number and a negative
// number: the media player is not called and keeps its own colour. The two colours are judged
// separately, so a black front does not hold back a blue one behind it.
void tst_Main_Module::blackAndAbsentColoursLeaveTheDefault_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("first run") << QString() << QString() << QStringList();
    QTest::newRow("black front") << QStringLiteral(" 0") << QStringLiteral(" 16711680")
                                 << QStringList{
                                        QStringLiteral("media: SetDisplayBackColor(16711680)")};
    QTest::newRow("black back") << QStringLiteral(" 255") << QStringLiteral(" 0")
                                << QStringList{QStringLiteral("media: SetDisplayForeColor(255)")};
    QTest::newRow("garbage") << QStringLiteral("blue") << QStringLiteral(" -1") << QStringList();
}

void tst_Main_Module::blackAndAbsentColoursLeaveTheDefault() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QStringList, colours);
    Module m;
    // A null string stands for an entry that does not exist, so the key is left out of the
    // settings altogether.
    if (!front.isNull()) {
        m.settings.values[QStringLiteral("Settings/FrontColor")] = front;
    }
    if (!back.isNull()) {
        m.settings.values[QStringLiteral("Settings/BackColor")] = back;
    }
    m.module.StartUp(m.host);
    // The prefix fits both colour calls and leaves out the wave volume, which the start-up also
    // sets.
    QCOMPARE(m.journal.starting(QStringLiteral("media: SetDisplay")), colours);
}

// An inch has 1440 twips, so the scale is 1440 / dpi, taken separately across and down: 144 dpi
// gives 10 and 72 dpi gives 20. Ties go to the even number, so 12.5 becomes 12 but 13.5 becomes
// 14. At 110 dpi the result 13.09 simply rounds to 13.
void tst_Main_Module::twipsPerPixelFromTheScreen_data() {
    QTest::addColumn<double>("dpiX");
    QTest::addColumn<double>("dpiY");
    QTest::addColumn<int>("twipsX");
    QTest::addColumn<int>("twipsY");
    QTest::newRow("96 dpi") << 96.0 << 96.0 << 15 << 15;
    QTest::newRow("120 dpi") << 120.0 << 120.0 << 12 << 12;
    QTest::newRow("144 and 72") << 144.0 << 72.0 << 10 << 20;
    QTest::newRow("12.5 rounds to even 12") << 115.2 << 115.2 << 12 << 12;
    QTest::newRow("13.5 rounds to even 14") << 1440 / 13.5 << 1440 / 13.5 << 14 << 14;
    QTest::newRow("110 dpi") << 110.0 << 110.0 << 13 << 13;
}

void tst_Main_Module::twipsPerPixelFromTheScreen() {
    QFETCH(double, dpiX);
    QFETCH(double, dpiY);
    QFETCH(int, twipsX);
    QFETCH(int, twipsY);
    Module m;
    m.host.dpiX = dpiX;
    m.host.dpiY = dpiY;
    m.module.StartUp(m.host);
    QCOMPARE(m.module.PixelTwipsX(), twipsX);
    QCOMPARE(m.module.PixelTwipsY(), twipsY);
}

// The values are first moved away from their defaults, so the checks prove that StartUp sets them
// and do not merely find them as constructed.
void tst_Main_Module::stateHasItsDefaultsAfterwards() {
    Module m;
    m.module.SetFadeInTime(1);
    m.module.SetFadeOutTime(2);
    m.navigator.SetAutoStart(false);
    m.commands.SetPlaylistFileKnown(true);
    m.module.StartUp(m.host);
    QCOMPARE(m.module.FadeOutTime(), 8000);
    QCOMPARE(m.module.FadeInTime(), 4000);
    QVERIFY(m.navigator.AutoStart());
    QVERIFY(!m.commands.PlaylistFileKnown());
    QCOMPARE(m.navigator.CurrentTrack(), 0);
}

// StartUp is not called, so the signals come from the setters alone. Each signal carries the new
// value, which lets a listener update itself without asking back.
void tst_Main_Module::changesAreAnnounced() {
    Module m;
    QSignalSpy autoStart(&m.navigator, &Navigator::AutoStartChanged);
    QSignalSpy playNext(&m.module, &Main_Module::PlayNextWhenFadeOutChanged);
    QSignalSpy track(&m.navigator, &Navigator::CurrentTrackChanged);
    m.navigator.SetAutoStart(false);
    m.navigator.SetAutoStart(false); // no change, no signal
    m.module.SetPlayNextWhenFadeOut(true);
    m.navigator.SetCurrentTrack(3);
    QCOMPARE(autoStart.size(), 1);
    QCOMPARE(autoStart.at(0).at(0).toBool(), false);
    QCOMPARE(playNext.size(), 1);
    QCOMPARE(track.size(), 1);
    QCOMPARE(track.at(0).at(0).toInt(), 3);
}

// The first argument picks the front colour when true and the back colour when false. The media
// player is told before the setting is written.
void tst_Main_Module::chosenColourIsShownAndKept() {
    Module m;
    m.module.SetDisplayColor(true, 0x000000FF);
    // Black is shown and stored like any other choice, although StartUp passes over a stored 0 and
    // leaves the default colour in place.
    m.module.SetDisplayColor(false, 0);
    QCOMPARE(m.journal.entries, (QStringList{QStringLiteral("media: SetDisplayForeColor(255)"),
                                             QStringLiteral("settings: write FrontColor=\" 255\""),
                                             QStringLiteral("media: SetDisplayBackColor(0)"),
                                             QStringLiteral("settings: write BackColor=\" 0\"")}));
}

QTEST_GUILESS_MAIN(tst_Main_Module)
#include "tst_Main_Module.moc"
