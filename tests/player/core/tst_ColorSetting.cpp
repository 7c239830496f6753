/*
 * Checks a colour's way between its channels, its number and its text. ParseColorSetting reads
 * decimal text and answers 0 for what it cannot use, FormatColorSetting writes the number behind
 * one blank, and ToBgr packs the channels with red in the lowest byte.
 */
#include "common/services/ColorDialog.h"
#include "player/core/ColorSetting.h"

#include <QTest>

class tst_ColorSetting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void formatPutsABlankBeforeTheNumber();
    void channelsMakeBgr();
};

void tst_ColorSetting::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("color");
    QTest::newRow("as written") << QStringLiteral(" 255") << 255u;
    QTest::newRow("no blank") << QStringLiteral("65280") << 65280u;
    QTest::newRow("many blanks") << QStringLiteral("   16711680") << 16711680u;
    // 16777215 is 0xFFFFFF, the largest colour. One more gives 0 in a later row; it is neither cut
    // to the limit nor wrapped.
    QTest::newRow("white") << QStringLiteral(" 16777215") << 16777215u;
    QTest::newRow("text after the number") << QStringLiteral(" 42 px") << 42u;
    QTest::newRow("black") << QStringLiteral(" 0") << 0u;
    QTest::newRow("absent") << QString() << 0u;
    // The same 0 as for black, so a caller cannot tell unusable text from a stored black.
    QTest::newRow("no number") << QStringLiteral("red") << 0u;
    QTest::newRow("negative") << QStringLiteral(" -255") << 0u;
    QTest::newRow("beyond a colour") << QStringLiteral(" 16777216") << 0u;
    QTest::newRow("beyond 32 bits") << QStringLiteral(" 99999999999999999999") << 0u;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7u;
}

void tst_ColorSetting::parse() {
    QFETCH(QString, text);
    QFETCH(quint32, color);
    QCOMPARE(ParseColorSetting(text), color);
}

void tst_ColorSetting::formatPutsABlankBeforeTheNumber() {
    QCOMPARE(FormatColorSetting(255), QStringLiteral(" 255"));
    QCOMPARE(FormatColorSetting(0), QStringLiteral(" 0"));
    QCOMPARE(ParseColorSetting(FormatColorSetting(0x00ABCDEF)), 0x00ABCDEFu);
}

void tst_ColorSetting::channelsMakeBgr() {
    QCOMPARE(ToBgr(255, 0, 0), 0x000000FFu);
    // 0x12 stays in the low byte, 0x34 moves up 8 bits and 0x56 moves up 16, which makes 0x563412.
    QCOMPARE(ToBgr(0x12, 0x34, 0x56), 0x00563412u);
}

QTEST_APPLESS_MAIN(tst_ColorSetting)
#include "tst_ColorSetting.moc"
