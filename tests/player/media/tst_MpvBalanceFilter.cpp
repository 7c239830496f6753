/*
 * Plays a generated mono file in a real mpv with null outputs and the balance filter set, then
 * compares the channel counts before and after the filter. The events up to the playback restart
 * carry the verdict: the restart must come within ten seconds, and an error-level log line
 * collected on the way fails the test.
 */
#include "MediaFixture.h"

#include "player/core/media/OutputGain.h"

#include <QTest>

#include <mpv/client.h>

#include <clocale>

// mpv reports a filter graph it cannot build only in its log and plays on without it, so the
// component would never notice: this checks the graph with mpv itself.
class tst_MpvBalanceFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mpvBuildsTheFilterAndPlaysStereo();
};

void tst_MpvBalanceFilter::mpvBuildsTheFilterAndPlaysStereo() {
    // mpv_create returns null when LC_NUMERIC is not "C", so this comes first.
    std::setlocale(LC_NUMERIC, "C");
    MediaFixture fixture;
    const QByteArray file =
        QFile::encodeName(fixture.write(QStringLiteral("mono.wav"), MediaFixture::Wav(1, 1)));

    mpv_handle* mpv = mpv_create();
    QVERIFY(mpv != nullptr);
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "vo", "null");
    // Keeps the short file loaded at its end, so the audio parameters can still be read after the
    // loop.
    mpv_set_option_string(mpv, "keep-open", "yes");
    QCOMPARE(mpv_initialize(mpv), 0);
    mpv_request_log_messages(mpv, "error");
    const QByteArray filter = OutputGain::MpvBalanceFilter(1.0, 0.25);
    QCOMPARE(mpv_set_property_string(mpv, "af", filter.constData()), 0);
    const char* load[] = {"loadfile", file.constData(), nullptr};
    QCOMPARE(mpv_command(mpv, load), 0);

    QStringList errors;
    bool restarted = false;
    QDeadlineTimer deadline(10000);
    while (!restarted && !deadline.hasExpired()) {
        // The half-second timeout returns an empty event, so the deadline is checked even when mpv
        // is silent.
        const mpv_event* event = mpv_wait_event(mpv, 0.5);
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            restarted = true;
        }
        if (event->event_id == MPV_EVENT_LOG_MESSAGE) {
            errors << QString::fromUtf8(static_cast<mpv_event_log_message*>(event->data)->text);
        }
    }
    QVERIFY(restarted);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QString())));
    qint64 inChannels = 0;
    qint64 outChannels = 0;
    mpv_get_property(mpv, "audio-params/channel-count", MPV_FORMAT_INT64, &inChannels);
    mpv_get_property(mpv, "audio-out-params/channel-count", MPV_FORMAT_INT64, &outChannels);
    mpv_terminate_destroy(mpv);
    QCOMPARE(inChannels, 1);
    QCOMPARE(outChannels, 2);
}

QTEST_APPLESS_MAIN(tst_MpvBalanceFilter)
#include "tst_MpvBalanceFilter.moc"
