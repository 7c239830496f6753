/*
 * Checks the player's number conversions: volume settings to a linear gain, gain to mpv's volume
 * scale, left and right gains to an mpv filter string, seconds to display text, and packed colour
 * values to QColor. The conversions with many cases take their rows from the matching _data slot,
 * and the others list their values inline. All the functions are called statically or freely, so
 * the tests share no state and can run in any order.
 */
#include "player/core/media/OutputGain.h"
#include "player/core/media/PlayTime.h"
#include "player/window/MediaDisplay.h"

#include <QTest>

class tst_MediaUnits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void volumeLevelIsHundredthsOfADecibel_data();
    void volumeLevelIsHundredthsOfADecibel();
    void waveOutVolumeIsAFraction();
    void balanceFilter_data();
    void balanceFilter();
    void playTimeText_data();
    void playTimeText();
    void colourValueIsBlueGreenRed();
};

// A level of -2000 is -20 dB, which gives a gain of 10^(-2000/2000) = 0.1. The mpv volume is 100
// times the cube root of the gain, here 46.4159.
void tst_MediaUnits::volumeLevelIsHundredthsOfADecibel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("mpvVolume");
    QTest::newRow("full") << 0 << 1.0 << 100.0;
    QTest::newRow("-6 dB") << -600 << 0.501187 << 79.4328;
    QTest::newRow("-20 dB") << -2000 << 0.1 << 46.4159;
    QTest::newRow("-40 dB, the bar's minimum") << -4000 << 0.01 << 21.5443;
    // Unclamped, 500 would give a gain of about 1.78.
    QTest::newRow("louder than full stays full") << 500 << 1.0 << 100.0;
}

void tst_MediaUnits::volumeLevelIsHundredthsOfADecibel() {
    QFETCH(int, level);
    QFETCH(double, gain);
    QFETCH(double, mpvVolume);
    const double actual = OutputGain::FromVolumeLevel(level);
    // The table holds rounded figures, so an exact compare would fail. The message prints the
    // value actually computed.
    QVERIFY2(std::abs(actual - gain) < 1e-5, qPrintable(QString::number(actual)));
    const double volume = OutputGain::ToMpvVolume(actual);
    QVERIFY2(std::abs(volume - mpvVolume) < 1e-3, qPrintable(QString::number(volume)));
}

void tst_MediaUnits::waveOutVolumeIsAFraction() {
    QCOMPARE(OutputGain::FromWaveOutVolume(0xFFFF), 1.0);
    QCOMPARE(OutputGain::FromWaveOutVolume(0), 0.0);
    // 0x8000 / 0xFFFF is about 0.500008, not exactly one half, hence the tolerance.
    QVERIFY(std::abs(OutputGain::FromWaveOutVolume(0x8000) - 0.5) < 1e-4);
    QCOMPARE(OutputGain::ToMpvVolume(0.0), 0.0);
}

void tst_MediaUnits::balanceFilter_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QByteArray>("filter");
    QTest::newRow("equal: none") << 0.5 << 0.5 << QByteArray();
    // 0xFFFE is about 0.99998 of full, a difference too small to be worth a filter.
    QTest::newRow("start-up's 0xFFFF and 0xFFFE: none")
        << 1.0 << OutputGain::FromWaveOutVolume(0xFFFE) << QByteArray();
    QTest::newRow("silence: none") << 0.0 << 0.0 << QByteArray();
    // The louder side gets factor 1 and the other its ratio to it: 0.2 / 0.8 = 0.25. The filter
    // carries only the balance, not the overall loudness.
    QTest::newRow("right quieter")
        << 0.8 << 0.2
        << QByteArray("lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=1.0000*c0|"
                      "c1=0.2500*c1]");
    QTest::newRow("left silent")
        << 0.0 << 0.3
        << QByteArray("lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=0.0000*c0|"
                      "c1=1.0000*c1]");
}

void tst_MediaUnits::balanceFilter() {
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QByteArray, filter);
    QCOMPARE(OutputGain::MpvBalanceFilter(left, right), filter);
}

void tst_MediaUnits::playTimeText_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing yet") << 0.0 << 0.0 << "0:00 / 0:00";
    QTest::newRow("whole seconds cut down") << 65.9 << 222.2 << "1:05 / 3:42";
    // The length decides the format for both halves: 3599 s alone is under an hour, yet gains a
    // leading "0:" to match 3700 s.
    QTest::newRow("hours when the length needs them") << 3599.0 << 3700.0 << "0:59:59 / 1:01:40";
    // A NaN length must come out as zero time.
    QTest::newRow("no length known") << 12.0 << std::nan("") << "0:12 / 0:00";
}

void tst_MediaUnits::playTimeText() {
    QFETCH(double, position);
    QFETCH(double, length);
    QFETCH(QString, text);
    QCOMPARE(PlayTimeText(position, length), text);
}

void tst_MediaUnits::colourValueIsBlueGreenRed() {
    // The lowest byte is red, then green, then blue: 0x00FF8000 gives red 0x00, green 0x80, blue
    // 0xFF. The zero top byte is not alpha, since the expected colours are opaque.
    QCOMPARE(MediaDisplay::ColorFromBgr(0x00FF8000), QColor(0x00, 0x80, 0xFF));
    QCOMPARE(MediaDisplay::ColorFromBgr(0x000000FF), QColor(Qt::red));
    QCOMPARE(MediaDisplay::ColorFromBgr(0x00FFFFFF), QColor(Qt::white));
}

QTEST_APPLESS_MAIN(tst_MediaUnits)
#include "tst_MediaUnits.moc"
