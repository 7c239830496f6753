#include "player/core/PlaybackLevels.h"

#include <QSignalSpy>
#include <QTest>

// The bars' one owner: every road in (a bar, a fade, the media controls) ends inside the bar's
// range, and only a real change is announced, so a bar that shows the value cannot echo it back.
class tst_PlaybackLevels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWhereTheBarsStart();
    void valuesStayInTheBarsRange_data();
    void valuesStayInTheBarsRange();
};

void tst_PlaybackLevels::startsWhereTheBarsStart() {
    const PlaybackLevels levels;
    QCOMPARE(levels.Volume(), 0);
    QCOMPARE(levels.Rate(), 100);
}

void tst_PlaybackLevels::valuesStayInTheBarsRange_data() {
    QTest::addColumn<bool>("volume");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("announced");
    QTest::newRow("volume inside") << true << -1500 << -1500 << 1;
    QTest::newRow("volume below the quietest") << true << -9000 << -4000 << 1;
    QTest::newRow("volume above full, from full") << true << 25 << 0 << 0;
    QTest::newRow("rate inside") << false << 150 << 150 << 1;
    QTest::newRow("rate zero") << false << 0 << 1 << 1;
    QTest::newRow("rate above twice") << false << 900 << 200 << 1;
}

void tst_PlaybackLevels::valuesStayInTheBarsRange() {
    QFETCH(bool, volume);
    QFETCH(int, asked);
    QFETCH(int, kept);
    QFETCH(int, announced);
    PlaybackLevels levels;
    QSignalSpy volumes(&levels, &PlaybackLevels::VolumeChanged);
    QSignalSpy rates(&levels, &PlaybackLevels::RateChanged);
    const auto set = [&](int value) { volume ? levels.SetVolume(value) : levels.SetRate(value); };
    set(asked);
    set(asked); // the same again changes nothing
    set(kept);
    QCOMPARE(volume ? levels.Volume() : levels.Rate(), kept);
    QSignalSpy& changes = volume ? volumes : rates;
    QCOMPARE(changes.count(), announced);
    if (announced > 0) {
        QCOMPARE(changes.first().first().toInt(), kept);
    }
    QCOMPARE((volume ? rates : volumes).count(), 0);
}

QTEST_GUILESS_MAIN(tst_PlaybackLevels)
#include "tst_PlaybackLevels.moc"
