/*
 * Runs RunStartUp against a host double and a settings double that write into one shared Journal,
 * so reads and effects come out as a single ordered list. The tests build the journal first, then
 * the settings, the host and the PlayerState, and make one RunStartUp call. After it they compare
 * the whole journal, only its colour lines, or the fields left in the state.
 */
#include "../support/FakeSettingsStore.h"
#include "../support/Journal.h"
#include "player/core/PlayerState.h"
#include "player/core/StartUp.h"
#include "player/core/StartUpHost.h"

#include <QTest>

namespace {

// Every effect of the start-up as one journal line.
class RecordingHost final : public StartUpHost {
public:
    // Keeps only a reference, so the journal must outlive the host. The tests declare the journal
    // first, which destroys it last.
    explicit RecordingHost(Journal& journal)
        : m_journal(journal) {}
    // Open to the tests, which set another screen before the start-up asks for it. At 96 dpi a
    // pixel is 1440 / 96 = 15 twips.
    double dpiX = 96;
    double dpiY = 96;

    [[nodiscard]] double logicalDpiX() const override { return dpiX; }
    [[nodiscard]] double logicalDpiY() const override { return dpiY; }
    void setDisplayForeColor(quint32 bgr) override {
        m_journal.add(QStringLiteral("fore %1").arg(bgr));
    }
    void setDisplayBackColor(quint32 bgr) override {
        m_journal.add(QStringLiteral("back %1").arg(bgr));
    }
    void makeMainWindowTopMost() override { m_journal.add(QStringLiteral("main top-most")); }
    void openMainWindow() override { m_journal.add(QStringLiteral("open animation")); }
    void showPlaylist() override { m_journal.add(QStringLiteral("show playlist")); }
    // Both volumes are written in base 16 without padding, so 0xffff reads "ffff" and 0x000a would
    // read just "a".
    void setWaveOutVolume(quint16 left, quint16 right) override {
        m_journal.add(QStringLiteral("wave-out %1 %2").arg(left, 0, 16).arg(right, 0, 16));
    }
    void showSplash() override { m_journal.add(QStringLiteral("splash")); }
    void focusMainWindow() override { m_journal.add(QStringLiteral("focus main")); }
    void togglePlayNextTrackWhenFadeOut() override {
        m_journal.add(QStringLiteral("toggle play next"));
    }
    void togglePlayerTopMost() override { m_journal.add(QStringLiteral("toggle player top-most")); }
    void togglePlaylistTopMost() override {
        m_journal.add(QStringLiteral("toggle playlist top-most"));
    }

private:
    Journal& m_journal;
};

} // namespace

class tst_StartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsTheStepsInOrder();
    void blackAndAbsentColoursLeaveTheDefault_data();
    void blackAndAbsentColoursLeaveTheDefault();
    void twipsPerPixelFromTheScreen_data();
    void twipsPerPixelFromTheScreen();
    void stateHasItsDefaultsAfterwards();
};

void tst_StartUp::runsTheStepsInOrder() {
    Journal journal;
    FakeSettingsStore settings(journal);
    // The stored text begins with a blank. The expected "fore 255" holds only if the number is
    // read past it.
    settings.values[QStringLiteral("Settings/FrontColor")] = QStringLiteral(" 255");
    settings.values[QStringLiteral("Settings/BackColor")] = QStringLiteral(" 65280");
    RecordingHost host(journal);
    PlayerState state;
    RunStartUp(host, settings, state);
    // A colour is applied before the next one is read, so reads and effects alternate here. A
    // start-up that read both settings first would not match.
    const QStringList expected = {
        QStringLiteral("settings: read FrontColor"),
        QStringLiteral("fore 255"),
        QStringLiteral("settings: read BackColor"),
        QStringLiteral("back 65280"),
        QStringLiteral("main top-most"),
        QStringLiteral("open animation"),
        QStringLiteral("show playlist"),
        QStringLiteral("wave-out ffff fffe"),
        QStringLiteral("splash"),
        QStringLiteral("focus main"),
        QStringLiteral("toggle play next"),
        QStringLiteral("toggle player top-most"),
        QStringLiteral("toggle playlist top-most"),
    };
    // Comparing the full list also catches an extra, missing or repeated step, not just a swapped
    // one.
    QCOMPARE(journal.entries, expected);
}

// A null front or back stands for a key that is not in the store. An empty colours list means that
// neither colour setter may be called.
void tst_StartUp::blackAndAbsentColoursLeaveTheDefault_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("first run") << QString() << QString() << QStringList();
    // The two colours are judged apart: 0 in front drops only the "fore" call, and 16711680
    // (0xFF0000) still reaches the host.
    QTest::newRow("black front") << QStringLiteral(" 0") << QStringLiteral(" 16711680")
                                 << QStringList{QStringLiteral("back 16711680")};
    QTest::newRow("black back") << QStringLiteral(" 255") << QStringLiteral(" 0")
                                << QStringList{QStringLiteral("fore 255")};
    // One text is no number and the other is negative. The setters take a quint32, so a -1 let
    // through would arrive as 4294967295.
    QTest::newRow("garbage") << QStringLiteral("blue") << QStringLiteral(" -1") << QStringList();
}

void tst_StartUp::blackAndAbsentColoursLeaveTheDefault() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QStringList, colours);
    Journal journal;
    FakeSettingsStore settings(journal);
    // Asks for null, not empty, so that "first run" leaves the key out altogether instead of
    // storing an empty text.
    if (!front.isNull()) {
        settings.values[QStringLiteral("Settings/FrontColor")] = front;
    }
    if (!back.isNull()) {
        settings.values[QStringLiteral("Settings/BackColor")] = back;
    }
    RecordingHost host(journal);
    PlayerState state;
    RunStartUp(host, settings, state);
    // Collects the front line before the back line whatever their order in the journal; the order
    // itself is checked in runsTheStepsInOrder.
    QStringList set = journal.starting(QStringLiteral("fore "));
    set += journal.starting(QStringLiteral("back "));
    QCOMPARE(set, colours);
}

// The expected values are 1440 twips per inch divided by the dpi. The row with 144 and 72 gives 10
// and 20, which shows up swapped axes.
void tst_StartUp::twipsPerPixelFromTheScreen_data() {
    QTest::addColumn<double>("dpiX");
    QTest::addColumn<double>("dpiY");
    QTest::addColumn<int>("twipsX");
    QTest::addColumn<int>("twipsY");
    QTest::newRow("96 dpi") << 96.0 << 96.0 << 15 << 15;
    QTest::newRow("120 dpi") << 120.0 << 120.0 << 12 << 12;
    QTest::newRow("144 and 72") << 144.0 << 72.0 << 10 << 20;
    // 1440 / 115.2 is 12.5, where rounding halves up would give 13. The next row lands on 13.5,
    // where cutting off would give 13, so only rounding halves to even passes both.
    QTest::newRow("12.5 rounds to even 12") << 115.2 << 115.2 << 12 << 12;
    QTest::newRow("13.5 rounds to even 14") << 1440 / 13.5 << 1440 / 13.5 << 14 << 14;
    QTest::newRow("110 dpi") << 110.0 << 110.0 << 13 << 13;
}

void tst_StartUp::twipsPerPixelFromTheScreen() {
    QFETCH(double, dpiX);
    QFETCH(double, dpiY);
    QFETCH(int, twipsX);
    QFETCH(int, twipsY);
    Journal journal;
    FakeSettingsStore settings(journal);
    RecordingHost host(journal);
    // Has to be set before RunStartUp, which gets the screen's resolution through the host.
    host.dpiX = dpiX;
    host.dpiY = dpiY;
    PlayerState state;
    RunStartUp(host, settings, state);
    QCOMPARE(state.PixelTwipsX, twipsX);
    QCOMPARE(state.PixelTwipsY, twipsY);
}

void tst_StartUp::stateHasItsDefaultsAfterwards() {
    Journal journal;
    FakeSettingsStore settings(journal);
    RecordingHost host(journal);
    PlayerState state;
    // These four values all differ from the ones expected below, so a field that RunStartUp leaves
    // alone fails its check.
    state.FadeInTime = 1;
    state.FadeOutTime = 2;
    state.AutoStart = false;
    state.PlaylistFileKnown = true;
    RunStartUp(host, settings, state);
    QCOMPARE(state.FadeOutTime, 8000);
    QCOMPARE(state.FadeInTime, 4000);
    QVERIFY(state.AutoStart);
    QVERIFY(!state.PlaylistFileKnown);
}

// Creates no application object, so a test added here cannot count on an event loop.
QTEST_APPLESS_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
