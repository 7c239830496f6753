// What later `velmora` commands ask of the running player: kept until the player has started,
// then done in the order they came, through the player's own commands and opener.
#include "player/desktop/InstanceInbox.h"
#include "player/desktop/MprisControl.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes into a list owned by the test, which the opener given to Start also writes into. That way
// commands and openings show up in one common order. The list has to outlive the control.
class RecordingControl : public MprisControl {
public:
    explicit RecordingControl(QStringList& calls)
        : m_calls(calls) {}
    [[nodiscard]] State CurrentState() const override { return {}; }
    void Play() override { m_calls << u"Play"_s; }
    void Pause() override { m_calls << u"Pause"_s; }
    void PlayPause() override { m_calls << u"PlayPause"_s; }
    void Stop() override { m_calls << u"Stop"_s; }
    void Seek(qint64) override { m_calls << u"Seek"_s; }
    bool SetPosition(int, qint64) override {
        m_calls << u"SetPosition"_s;
        return true;
    }
    void Next() override { m_calls << u"Next"_s; }
    void Previous() override { m_calls << u"Previous"_s; }
    void SetVolumeBar(int) override { m_calls << u"SetVolumeBar"_s; }
    void SetRate(double) override { m_calls << u"SetRate"_s; }
    QString OpenUri(const QString&) override {
        m_calls << u"OpenUri"_s;
        return {};
    }
    void Raise() override { m_calls << u"Raise"_s; }
    void Quit() override { m_calls << u"Quit"_s; }

private:
    QStringList& m_calls;
};

} // namespace

class tst_InstanceInbox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitsForTheStartThenKeepsTheOrder();
    void refusesUnknownCommands();
    void whatComesDuringAnOpeningGoesBehindIt();
};

void tst_InstanceInbox::waitsForTheStartThenKeepsTheOrder() {
    QStringList calls;
    RecordingControl control(calls);
    InstanceInbox inbox;
    inbox.Open({u"/m/a.mp3"_s, u"/m/b"_s});
    // The name is checked when the command arrives, so the caller gets its answer even though
    // nothing can be done before Start.
    QVERIFY(inbox.Command(u"next"_s));
    inbox.Open({});
    QVERIFY(calls.isEmpty());

    // Start works through the waiting requests before it returns; the list is compared right after
    // it, with no event loop in between. An opening becomes Raise and then the opener, and that
    // holds for an empty one too.
    inbox.Start(control, [&calls](const QStringList& arguments) {
        calls << u"open [%1]"_s.arg(arguments.join(u' '));
    });
    QCOMPARE(calls, (QStringList{u"Raise"_s, u"open [/m/a.mp3 /m/b]"_s, u"Next"_s, u"Raise"_s,
                                 u"open []"_s}));

    // From here on nothing waits: each command has reached the control when Command returns.
    calls.clear();
    QVERIFY(inbox.Command(u"play-pause"_s));
    QVERIFY(inbox.Command(u"previous"_s));
    QCOMPARE(calls, (QStringList{u"PlayPause"_s, u"Previous"_s}));
}

void tst_InstanceInbox::refusesUnknownCommands() {
    QStringList calls;
    RecordingControl control(calls);
    InstanceInbox inbox;
    inbox.Start(control, [](const QStringList&) {});
    // Names must match exactly: in lower case and without dashes. "quit" is refused although the
    // control has a Quit, so a later command line cannot end the player this way.
    for (const QString& name : {u"quit"_s, u"--next"_s, u""_s, u"Next"_s}) {
        QVERIFY2(!inbox.Command(name), qPrintable(name));
    }
    QVERIFY(calls.isEmpty());
}

void tst_InstanceInbox::whatComesDuringAnOpeningGoesBehindIt() {
    QStringList calls;
    RecordingControl control(calls);
    InstanceInbox inbox;
    // The opener runs again for /second; without this flag it would ask for another opening each
    // time and never finish.
    bool nested = false;
    // The first opening waits (a load, a message) while another `velmora` calls.
    inbox.Start(control, [&](const QStringList& arguments) {
        if (!nested) {
            nested = true;
            inbox.Open({u"/second"_s});
            QVERIFY(inbox.Command(u"next"_s));
        }
        // Logged after the nested requests were made. If the inbox carried them out on the spot,
        // /second and Next would stand before /first in the list.
        calls << u"open [%1]"_s.arg(arguments.join(u' '));
    });
    inbox.Open({u"/first"_s});
    // The nested requests are finished by the time the outer Open returns, in the order they came
    // and behind the opening that was under way.
    QCOMPARE(calls, (QStringList{u"Raise"_s, u"open [/first]"_s, u"Raise"_s, u"open [/second]"_s,
                                 u"Next"_s}));
}

QTEST_GUILESS_MAIN(tst_InstanceInbox)
#include "tst_InstanceInbox.moc"
