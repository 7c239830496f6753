#include "player/core/media/MpvOptions.h"

#include <QTest>

#include <mpv/client.h>

#include <clocale>

// libmpv answers a value it cannot parse with an error and goes on with its own default, so a
// refused option shows only as the wrong output later: each set of options is offered to
// libmpv itself here.
class tst_MpvOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void libmpvTakesEveryOption_data();
    void libmpvTakesEveryOption();
};

void tst_MpvOptions::libmpvTakesEveryOption_data() {
    QTest::addColumn<bool>("nullOutput");
    QTest::addColumn<quintptr>("videoWindow");
    QTest::newRow("video window") << false << quintptr{0x2a00007};
    QTest::newRow("no video window") << false << quintptr{0};
    QTest::newRow("null output") << true << quintptr{0x2a00007};
}

void tst_MpvOptions::libmpvTakesEveryOption() {
    QFETCH(bool, nullOutput);
    QFETCH(quintptr, videoWindow);
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    QVERIFY(mpv != nullptr);
    QStringList refused;
    for (const auto& [name, value] : MpvOptions(nullOutput, videoWindow)) {
        if (mpv_set_option_string(mpv, name.constData(), value.constData()) < 0) {
            refused << QString::fromLatin1(name + '=' + value);
        }
    }
    mpv_terminate_destroy(mpv);
    QCOMPARE(refused, QStringList{});
}

QTEST_GUILESS_MAIN(tst_MpvOptions)
#include "tst_MpvOptions.moc"
