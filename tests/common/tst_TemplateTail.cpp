/*
 * Feeds byte strings to UnwrittenTail and HasPlaceholder, one row at a time. The rows expect the
 * tail to be the text behind the last sign and the one character after it, and the flag to tell
 * whether a sign is followed by a known field. The two answers are independent: a text can have a
 * tail and still no placeholder.
 */
#include "common/TagPlaceholders.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_TemplateTail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tail_data();
    void tail();
};

void tst_TemplateTail::tail_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("placeholder");
    // C2 A7 is the section sign in UTF-8. The literals are split after it because a hex escape
    // takes in every hex digit that follows: "\xA71" would be read as one number.
    QTest::newRow("none") << QByteArray("\xC2\xA7"
                                        "1 - \xC2\xA7"
                                        "2")
                          << QByteArray() << true;
    QTest::newRow("bracket") << QByteArray("\xC2\xA7"
                                           "1 (\xC2\xA7"
                                           "4)")
                             << QByteArray(")") << true;
    // A last sign with no code behind it leaves an empty tail; the bracket before it does not
    // count.
    QTest::newRow("closing sign") << QByteArray("\xC2\xA7"
                                                "1 (\xC2\xA7"
                                                "4)\xC2\xA7")
                                  << QByteArray() << true;
    QTest::newRow("no sign") << QByteArray("%1 - %2") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    // Neither 9 nor 0 makes a placeholder here, yet the tail still starts after the last code, the
    // 0.
    QTest::newRow("no field after the signs") << QByteArray("\xC2\xA7"
                                                            "9 x \xC2\xA7"
                                                            "0 y")
                                              << QByteArray(" y") << false;
    // C3 A9 is one character, so the tail starts after both bytes and not in the middle of it.
    QTest::newRow("a code of two bytes") << QByteArray("\xC2\xA7"
                                                       "1\xC2\xA7"
                                                       "\xC3\xA9 end")
                                         << QByteArray(" end") << true;
    // The length is given because the constructor would otherwise stop at the NUL: 2 bytes of
    // sign, 6 of "1 tail", the NUL and 4 of "more" make 13.
    QTest::newRow("cut at a NUL") << QByteArray("\xC2\xA7"
                                                "1 tail\0more",
                                                13)
                                  << QByteArray(" tail") << true;
}

void tst_TemplateTail::tail() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, tail);
    QFETCH(bool, placeholder);
    // Built with the size, so the NUL and the bytes after it reach the function.
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    const std::string_view found = common::UnwrittenTail(view);
    QCOMPARE(QByteArray(found.data(), static_cast<qsizetype>(found.size())), tail);
    QCOMPARE(common::HasPlaceholder(view, false), placeholder);
}

QTEST_GUILESS_MAIN(tst_TemplateTail)
#include "tst_TemplateTail.moc"
