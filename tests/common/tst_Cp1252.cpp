/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Two tables drive
 * the single conversions, and the last case sends all 256 byte values there and back. Bytes
 * without a character of their own must survive, while a character without a byte becomes one "?".
 */
#include "common/Cp1252.h"

#include <QTest>

#include <string>

class tst_Cp1252 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toUtf8_data();
    void toUtf8();
    void fromUtf8_data();
    void fromUtf8();
    void everyByteSurvivesARoundTrip();
};

void tst_Cp1252::toUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Jump") << QStringLiteral("Jump");
    QTest::newRow("latin-1 letter") << QByteArray("Bj\xF6rk") << QStringLiteral("Björk");
    QTest::newRow("euro and quotes")
        << QByteArray("\x80 \x93x\x94") << QStringLiteral("€ \u201Cx\u201D");
    // Split in two literals because a hex escape takes every hex digit that follows: "\xA71" would
    // be one escape.
    QTest::newRow("section sign") << QByteArray("\xA7"
                                                "1")
                                  << QStringLiteral("§1");
    QTest::newRow("undefined byte") << QByteArray("\x81") << QString(QChar(0x81));
    // The explicit length of 3 keeps the text from ending at the NUL.
    QTest::newRow("nul kept") << QByteArray("a\0b", 3) << QString::fromUtf8("a\0b", 3);
}

void tst_Cp1252::toUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::string utf8 = common::Cp1252ToUtf8(bytes.toStdString());
    QCOMPARE(QString::fromStdString(utf8), text);
}

void tst_Cp1252::fromUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin-1 letter") << QStringLiteral("Jóga") << QByteArray("J\xF3ga");
    QTest::newRow("euro") << QStringLiteral("5€") << QByteArray("5\x80");
    QTest::newRow("missing character") << QStringLiteral("日本") << QByteArray("??");
    // One "?" for the whole character, though it takes four bytes in UTF-8 and two units in
    // UTF-16.
    QTest::newRow("outside the BMP") << QStringLiteral("a😀b") << QByteArray("a?b");
    // Byte 0x80 is the euro sign, so U+0080 has no byte left.
    QTest::newRow("C1 control without byte") << QString(QChar(0x80)) << QByteArray("?");
}

void tst_Cp1252::fromUtf8() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(common::Utf8ToCp1252(text.toStdString())), bytes);
}

void tst_Cp1252::everyByteSurvivesARoundTrip() {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    QCOMPARE(common::Utf8ToCp1252(common::Cp1252ToUtf8(all)), all);
    QCOMPARE(common::Utf8ToCp1252("\xC3"), std::string("?"));     // cut-off sequence
    QCOMPARE(common::Utf8ToCp1252("\xC0\xAF"), std::string("?")); // overlong slash
}

QTEST_APPLESS_MAIN(tst_Cp1252)
#include "tst_Cp1252.moc"
