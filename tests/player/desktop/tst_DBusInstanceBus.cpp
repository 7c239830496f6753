// One player per desktop over a private session bus: the first takes the name, a later one hands
// its items over to it, a player started as a new instance takes the name when the first ends.
#include "PrivateBus.h"
#include "player/desktop/DBusInstanceBus.h"
#include "player/desktop/InstanceInbox.h"
#include "player/desktop/MprisControl.h"

#include <QDBusConnectionInterface>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

using Claim = InstanceBus::Claim;

namespace {

const QString kName = QString::fromLatin1(DBusInstanceBus::kServiceName);

class RecordingControl : public MprisControl {
public:
    [[nodiscard]] State CurrentState() const override { return {}; }
    void Play() override {}
    void Pause() override {}
    void PlayPause() override { calls << u"PlayPause"_s; }
    void Stop() override {}
    void Seek(qint64) override {}
    bool SetPosition(int, qint64) override { return true; }
    void Next() override { calls << u"Next"_s; }
    void Previous() override { calls << u"Previous"_s; }
    void SetVolumeBar(int) override {}
    void SetRate(double) override {}
    QString OpenUri(const QString&) override { return {}; }
    void Raise() override { calls << u"Raise"_s; }
    void Quit() override {}

    QStringList calls;
};

} // namespace

class tst_DBusInstanceBus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void handsOverToTheRunningPlayer();
    void withoutABusEveryPlayerStarts();
    void aHolderThatDoesNotAnswerIsNoPlayer();
    void aNewInstanceTakesOverWhenTheFirstEnds();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void tst_DBusInstanceBus::init() {
    m_bus = std::make_unique<PrivateBus>();
    if (m_bus->Address().isEmpty()) {
        QSKIP("dbus-daemon could not be started (Debian package dbus)");
    }
}

void tst_DBusInstanceBus::handsOverToTheRunningPlayer() {
    InstanceInbox inbox;
    auto first = std::make_unique<DBusInstanceBus>(m_bus->Connect(u"first"_s), inbox);
    QCOMPARE(first->ClaimName(), Claim::Owner);
    // The running player answers on a thread of its own while the second one waits blocked.
    QThread running;
    first->moveToThread(&running);
    running.start();

    InstanceInbox unused;
    DBusInstanceBus second(m_bus->Connect(u"second"_s), unused);
    QCOMPARE(second.ClaimName(), Claim::Taken);
    QVERIFY(second.HandOver({u"/m/a b.mp3"_s, u"file:///m/c.mp3"_s}, {u"next"_s, u"play-pause"_s}));
    // A desktop action's bare command does not bring the window up.
    QVERIFY(second.HandOver({}, {u"previous"_s}));
    running.quit();
    QVERIFY(running.wait(5000));
    first.reset();

    RecordingControl control;
    QStringList opened;
    inbox.Start(control, [&opened](const QStringList& arguments) { opened << arguments; });
    QCOMPARE(opened, (QStringList{u"/m/a b.mp3"_s, u"file:///m/c.mp3"_s}));
    QCOMPARE(control.calls, (QStringList{u"Raise"_s, u"Next"_s, u"PlayPause"_s, u"Previous"_s}));
}

void tst_DBusInstanceBus::withoutABusEveryPlayerStarts() {
    InstanceInbox inbox;
    DBusInstanceBus nowhere(
        QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"nowhere"_s), inbox);
    QCOMPARE(nowhere.ClaimName(), Claim::NoBus);
    nowhere.QueueForName();
    QVERIFY(!nowhere.HandOver({u"/m/a.mp3"_s}, {}));
    QDBusConnection::disconnectFromBus(u"nowhere"_s);
}

void tst_DBusInstanceBus::aHolderThatDoesNotAnswerIsNoPlayer() {
    // Holds the name with nothing behind it.
    QDBusConnection stranger = m_bus->Connect(u"stranger"_s);
    QVERIFY(stranger.registerService(kName));
    InstanceInbox inbox;
    DBusInstanceBus late(m_bus->Connect(u"late"_s), inbox, 100);
    QCOMPARE(late.ClaimName(), Claim::Taken);
    QVERIFY(!late.HandOver({}, {}));
    QVERIFY(stranger.unregisterService(kName));

    // A player whose thread is busy: this one is blocked in the call, so the first cannot answer.
    InstanceInbox busyInbox;
    DBusInstanceBus busy(m_bus->Connect(u"busy"_s), busyInbox);
    QCOMPARE(busy.ClaimName(), Claim::Owner);
    QVERIFY(!late.HandOver({u"/m/a.mp3"_s}, {}));
}

void tst_DBusInstanceBus::aNewInstanceTakesOverWhenTheFirstEnds() {
    QDBusConnectionInterface* watch = m_bus->Connect(u"watch"_s).interface();
    InstanceInbox firstInbox;
    InstanceInbox secondInbox;
    auto first = std::make_unique<DBusInstanceBus>(m_bus->Connect(u"first"_s), firstInbox);
    QDBusConnection secondConnection = m_bus->Connect(u"second"_s);
    DBusInstanceBus second(secondConnection, secondInbox);
    QCOMPARE(first->ClaimName(), Claim::Owner);
    second.QueueForName();
    QCOMPARE(watch->serviceOwner(kName).value(), m_bus->Connect(u"first"_s).baseService());

    first.reset();
    QTRY_COMPARE(watch->serviceOwner(kName).value(), secondConnection.baseService());
}

QTEST_GUILESS_MAIN(tst_DBusInstanceBus)
#include "tst_DBusInstanceBus.moc"
