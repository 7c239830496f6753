/*
 * Checks how typed text becomes a fade time, one row for each kind of answer. The text goes to the
 * function as UTF-8, and the result must match the row's number exactly.
 */
#include "player/core/FadeTimeAnswer.h"

#include <QTest>

#include <string>

class tst_FadeTimeAnswer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

void tst_FadeTimeAnswer::answers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("time");

    QTest::newRow("the proposed text") << "4000" << 4000;
    QTest::newRow("unit after the number") << "2500ms" << 2500;
    QTest::newRow("cancelled box") << "" << 0;
    QTest::newRow("no number") << "soon" << 0;
    QTest::newRow("leading blanks") << "   750" << 750;
    QTest::newRow("blank inside ends the number") << "1 000" << 1;
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the tie
    // and gives 3.
    QTest::newRow("half rounds down to even") << "2.5" << 2;
    QTest::newRow("half rounds up to even") << "3.5" << 4;
    QTest::newRow("above half") << "2.51" << 3;
    QTest::newRow("fraction only") << ".6" << 1;
    QTest::newRow("point only") << "." << 0;
    QTest::newRow("negative") << "-300" << -300;
    QTest::newRow("plus sign") << "+300" << 300;
    QTest::newRow("comma is no decimal point") << "1,5" << 1;
    QTest::newRow("beyond 32 bits") << "99999999999" << 2147483647;
    // Written as a subtraction to stay an int: 2147483648 does not fit one, and a wider type would
    // not match the column.
    QTest::newRow("below 32 bits") << "-99999999999" << -2147483647 - 1;
}

void tst_FadeTimeAnswer::answers() {
    QFETCH(QString, answer);
    QFETCH(int, time);
    const std::string utf8 = answer.toStdString();
    QCOMPARE(FadeTimeFromAnswer(utf8), time);
}

QTEST_APPLESS_MAIN(tst_FadeTimeAnswer)
#include "tst_FadeTimeAnswer.moc"
