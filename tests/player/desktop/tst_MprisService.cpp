// The media controls' view of the player over a private session bus: names, methods,
// properties and the PropertiesChanged signal, against a scripted player.
#include "PrivateBus.h"
#include "player/desktop/MprisControl.h"
#include "player/desktop/MprisService.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kRoot = u"org.mpris.MediaPlayer2"_s;
const QString kPlayer = u"org.mpris.MediaPlayer2.Player"_s;
const QString kBusName = u"org.mpris.MediaPlayer2.velmora"_s;

// Stands in for the player in both directions: tests set `state` to what the service should read,
// and `calls` shows what the service asked for, with the arguments after conversion.
class ScriptedControl : public MprisControl {
public:
    [[nodiscard]] State CurrentState() const override { return state; }
    void Play() override { calls << u"Play"_s; }
    void Pause() override { calls << u"Pause"_s; }
    void PlayPause() override { calls << u"PlayPause"_s; }
    void Stop() override { calls << u"Stop"_s; }
    void Seek(qint64 microseconds) override { calls << u"Seek %1"_s.arg(microseconds); }
    bool SetPosition(int track, qint64 microseconds) override {
        calls << u"SetPosition %1 %2"_s.arg(track).arg(microseconds);
        return true;
    }
    void Next() override { calls << u"Next"_s; }
    void Previous() override { calls << u"Previous"_s; }
    void SetVolumeBar(int value) override { calls << u"SetVolumeBar %1"_s.arg(value); }
    void SetRate(double rate) override { calls << u"SetRate %1"_s.arg(rate); }
    QString OpenUri(const QString& uri) override {
        calls << u"OpenUri "_s + uri;
        // An empty string accepts the URI; other text is the reason for refusing it, which the
        // service sends back as the error message.
        return uri.startsWith(u"file:"_s) ? QString() : u"Velmora plays local files only"_s;
    }
    void Raise() override { calls << u"Raise"_s; }
    void Quit() override { calls << u"Quit"_s; }

    State state;
    QStringList calls;
};

// Every PropertiesChanged the client hears.
class ChangeRecorder : public QObject {
    Q_OBJECT

public:
    QList<QVariantMap> changes;

public Q_SLOTS:
    // The signal names the interface whose properties changed, and only those of the player
    // interface are kept. The parameter types must match the SLOT text in the connect call, or no
    // signal gets here.
    void Record(const QString& interfaceName, const QVariantMap& changed, const QStringList&) {
        if (interfaceName == kPlayer) {
            changes << changed;
        }
    }
};

} // namespace

class tst_MprisService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aSecondPlayerTakesAnInstanceName();
    void methodsReachThePlayer();
    void properties();
    void settingVolumeAndRate();
    void propertiesChangedCarriesWhatChanged();
    void withoutABusNothingHappens();
    void seekingAndLooping();

Q_SIGNALS:
    // The D-Bus signal is forwarded to this one, which gives QSignalSpy something to watch.
    void Seeked(qlonglong position);

private:
    QDBusMessage Call(const QString& interfaceName, const QString& method,
                      const QVariantList& arguments = {}, const QString& service = kBusName);
    QVariant Get(const QString& interfaceName, const QString& property);

    // Members are destroyed in reverse order: the service goes before the control it was given,
    // and the bus goes last, after those that use it.
    std::unique_ptr<PrivateBus> m_bus;
    // QDBusConnection cannot be built without a name, so this is an unconnected placeholder until
    // initTestCase assigns the real one.
    QDBusConnection m_client{QString()};
    ScriptedControl m_control;
    std::unique_ptr<MprisService> m_service;
};

void tst_MprisService::initTestCase() {
    m_bus = std::make_unique<PrivateBus>();
    // With no daemon there is no address. Skipping here skips the whole class, so a machine
    // without D-Bus reports a skip and not a row of failures.
    if (m_bus->Address().isEmpty()) {
        QSKIP("dbus-daemon cannot be started here (package dbus)");
    }
    m_client = m_bus->Connect(u"client"_s);
    QVERIFY(m_client.isConnected());
}

void tst_MprisService::init() {
    // State and calls of the previous test are dropped before the new service is built on the same
    // control.
    m_control = {};
    m_service = std::make_unique<MprisService>(m_control, m_bus->Connect(u"service"_s));
    // The number is used only when the plain name is taken, so it must not show up in ServiceName
    // here.
    QVERIFY(m_service->Register(4242));
    QCOMPARE(m_service->ServiceName(), kBusName);
}

void tst_MprisService::cleanup() {
    // The service goes first, while its connection is still open. Closing the connection then
    // gives up its bus name, so the next init can expect the plain name again.
    m_service.reset();
    QDBusConnection::disconnectFromBus(u"service"_s);
}

QDBusMessage tst_MprisService::Call(const QString& interfaceName, const QString& method,
                                    const QVariantList& arguments, const QString& service) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, QString::fromLatin1(MprisService::kObjectPath), interfaceName, method);
    message.setArguments(arguments);
    // The service answers on this thread: wait with the event loop running, never blocked.
    QDBusPendingCall pending = m_client.asyncCall(message);
    // After five seconds the run is ended: there is no reply to return, and the callers look
    // straight into it.
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000)) {
        qFatal("no answer to %s", qPrintable(method));
    }
    return pending.reply();
}

QVariant tst_MprisService::Get(const QString& interfaceName, const QString& property) {
    const QDBusMessage reply =
        Call(u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {interfaceName, property});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // The invalid value returned here would convert to 0, false or an empty string, which some
        // checks expect; the warning tells such a case apart.
        qWarning("Get %s: %s", qPrintable(property), qPrintable(reply.errorMessage()));
        return {};
    }
    // Get answers with a variant inside a variant: the first argument is a QDBusVariant, and the
    // actual value has to be taken out of it.
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

void tst_MprisService::aSecondPlayerTakesAnInstanceName() {
    ScriptedControl second;
    // The service made by init already holds the plain name. The second one needs its own
    // connection, as a name belongs to a connection and not to an object.
    MprisService other(second, m_bus->Connect(u"second"_s));
    QVERIFY(other.Register(777));
    QCOMPARE(other.ServiceName(), kBusName + u".instance777"_s);
    // Both services use the same object path, so it is the bus name alone that decides which
    // player gets the call.
    Call(kPlayer, u"Next"_s, {}, other.ServiceName());
    QCOMPARE(second.calls, QStringList{u"Next"_s});
    QVERIFY(m_control.calls.isEmpty());
}

void tst_MprisService::methodsReachThePlayer() {
    for (const QString& method :
         {u"Play"_s, u"Pause"_s, u"PlayPause"_s, u"Stop"_s, u"Next"_s, u"Previous"_s}) {
        // Each call is waited for before the next one is sent, which makes the order of `calls`
        // below certain.
        QCOMPARE(Call(kPlayer, method).type(), QDBusMessage::ReplyMessage);
    }
    QCOMPARE(Call(kPlayer, u"OpenUri"_s, {u"file:///m/a.mp3"_s}).type(),
             QDBusMessage::ReplyMessage);
    Call(kRoot, u"Raise"_s);
    Call(kRoot, u"Quit"_s);
    QCOMPARE(m_control.calls,
             (QStringList{u"Play"_s, u"Pause"_s, u"PlayPause"_s, u"Stop"_s, u"Next"_s,
                          u"Previous"_s, u"OpenUri file:///m/a.mp3"_s, u"Raise"_s, u"Quit"_s}));
    // A refused URI is answered with an error, at once.
    const QDBusMessage refused = Call(kPlayer, u"OpenUri"_s, {u"http://example.org/a.mp3"_s});
    // The control's text comes back word for word as the message of a standard InvalidArgs error.
    QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(refused.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    QCOMPARE(refused.errorMessage(), u"Velmora plays local files only"_s);
}

// Seek and SetPosition reach the player, SetPosition only for the loaded track; Seeked is
// heard; the loop status is "Playlist" and cannot be set to anything else.
void tst_MprisService::seekingAndLooping() {
    // The state is changed without calling Changed, and Get still sees it: properties are read
    // from the control at the time of asking.
    m_control.state.canSeek = true;
    m_control.state.track = {.index = 1, .path = u"/m/b.mp3"_s, .length = 60};
    QCOMPARE(Get(kPlayer, u"CanSeek"_s).toBool(), true);
    // Microseconds, relative to the current position: this asks for five seconds back, and the
    // sign must survive the trip.
    QCOMPARE(Call(kPlayer, u"Seek"_s, {qlonglong(-5000000)}).type(), QDBusMessage::ReplyMessage);
    const auto setPosition = [this](int track, qlonglong position) {
        return Call(kPlayer, u"SetPosition"_s,
                    {QVariant::fromValue(MprisValues::TrackId(track)), position});
    };
    QCOMPARE(setPosition(1, 30000000).type(), QDBusMessage::ReplyMessage);
    // The loaded track has index 1, so a request for 0 is out of date, for example from a client
    // that has not yet seen a track change. It is answered normally but dropped, which is why
    // `calls` holds a single SetPosition.
    QCOMPARE(setPosition(0, 10000000).type(), QDBusMessage::ReplyMessage); // not loaded
    QCOMPARE(m_control.calls, (QStringList{u"Seek -5000000"_s, u"SetPosition 1 30000000"_s}));

    QSignalSpy seeked(this, &tst_MprisService::Seeked);
    // The connection must exist before Seeked is sent, since D-Bus does not keep signals for late
    // listeners.
    QVERIFY(m_client.connect(kBusName, QString::fromLatin1(MprisService::kObjectPath), kPlayer,
                             u"Seeked"_s, this, SIGNAL(Seeked(qlonglong))));
    m_service->Seeked(30000000);
    // The signal travels through the daemon and back, so it can arrive only while the event loop
    // runs.
    QTRY_COMPARE(seeked.size(), 1);
    QCOMPARE(seeked.at(0).at(0).toLongLong(), 30000000LL);

    QCOMPARE(Get(kPlayer, u"LoopStatus"_s).toString(), u"Playlist"_s);
    // Set expects its value as a variant, hence the QDBusVariant; a bare string would not match
    // the method's signature.
    const auto setLoop = [this](const QString& status) {
        return Call(u"org.freedesktop.DBus.Properties"_s, u"Set"_s,
                    {kPlayer, u"LoopStatus"_s, QVariant::fromValue(QDBusVariant(status))});
    };
    // Both refused values are ones the MPRIS standard knows, so a client may well send them. It
    // gets an error instead of a silent success, and the status stays as it was.
    QCOMPARE(setLoop(u"None"_s).type(), QDBusMessage::ErrorMessage);
    QCOMPARE(setLoop(u"Track"_s).type(), QDBusMessage::ErrorMessage);
    QCOMPARE(Get(kPlayer, u"LoopStatus"_s).toString(), u"Playlist"_s);
}

void tst_MprisService::properties() {
    m_control.state = {.playState = 2,
                       .position = 12.5,
                       .volumeBar = -1000,
                       .rate = 1.5,
                       .canPlay = true,
                       .canPause = true,
                       .canGoNext = true,
                       .canGoPrevious = true,
                       .track = {.index = 2,
                                 .path = u"/m/Björk.mp3"_s,
                                 .artist = u"Björk"_s,
                                 .title = u"Jóga"_s,
                                 .album = {},
                                 .displayName = u"Björk"_s,
                                 .length = 300}};
    QCOMPARE(Get(kRoot, u"Identity"_s).toString(), u"Velmora"_s);
    QCOMPARE(Get(kRoot, u"DesktopEntry"_s).toString(), u"velmora"_s);
    QCOMPARE(Get(kRoot, u"CanRaise"_s).toBool(), true);
    QCOMPARE(Get(kRoot, u"SupportedUriSchemes"_s).toStringList(), QStringList{u"file"_s});
    QVERIFY(Get(kRoot, u"SupportedMimeTypes"_s).toStringList().contains(u"audio/mpeg"_s));
    QCOMPARE(Get(kPlayer, u"PlaybackStatus"_s).toString(), u"Playing"_s);
    // The bar runs from -4000 (silent) to 0 (full), and the volume is 1 + bar / 4000: for -1000
    // that is 1 - 0.25 = 0.75.
    QCOMPARE(Get(kPlayer, u"Volume"_s).toDouble(), 0.75);
    QCOMPARE(Get(kPlayer, u"Rate"_s).toDouble(), 1.5);
    // The player counts in seconds and MPRIS in microseconds: 12.5 becomes 12500000. The track
    // length goes the same way, 300 to 300000000.
    QCOMPARE(Get(kPlayer, u"Position"_s).toLongLong(), 12500000LL);
    QCOMPARE(Get(kPlayer, u"CanGoNext"_s).toBool(), true);
    QCOMPARE(Get(kPlayer, u"CanSeek"_s).toBool(), false); // not seekable in this state

    // A map nested in a variant arrives still packed as a QDBusArgument, so it takes qdbus_cast to
    // unpack it.
    const QVariantMap metadata = qdbus_cast<QVariantMap>(Get(kPlayer, u"Metadata"_s));
    // The track id is an object path that ends in the index of the entry, here 2.
    QCOMPARE(metadata.value(u"mpris:trackid"_s).value<QDBusObjectPath>().path(),
             u"/net/tarvish/Velmora/Track/2"_s);
    // The title tag wins over displayName, which is set to something else here so that a mix-up
    // would show.
    QCOMPARE(metadata.value(u"xesam:title"_s).toString(), u"Jóga"_s);
    // MPRIS wants artists as a list, so even a single name is wrapped in one.
    QCOMPARE(metadata.value(u"xesam:artist"_s).toStringList(), QStringList{u"Björk"_s});
    // The path is sent as a URI with its UTF-8 bytes encoded: ö is the two bytes C3 B6.
    QCOMPARE(metadata.value(u"xesam:url"_s).toString(), u"file:///m/Bj%C3%B6rk.mp3"_s);
    QCOMPARE(metadata.value(u"mpris:length"_s).toLongLong(), 300000000LL);
}

void tst_MprisService::settingVolumeAndRate() {
    const auto set = [this](const QString& property, double value) {
        return Call(u"org.freedesktop.DBus.Properties"_s, u"Set"_s,
                    {kPlayer, property, QVariant::fromValue(QDBusVariant(value))});
    };
    set(u"Volume"_s, 0.5);
    set(u"Volume"_s, 3.0);
    set(u"Rate"_s, 0.0);
    set(u"Rate"_s, 5.0);
    set(u"Rate"_s, 0.25);
    // Five values were set and four calls came through. Volume 0.5 gives (0.5 - 1) * 4000 = -2000,
    // and 3.0 is limited to full volume, bar 0. Rate 0.0 does not reach the player at all, 5.0 is
    // limited to 2, and 0.25 passes as it is.
    QCOMPARE(m_control.calls, (QStringList{u"SetVolumeBar -2000"_s, u"SetVolumeBar 0"_s,
                                           u"SetRate 2"_s, u"SetRate 0.25"_s}));
}

void tst_MprisService::propertiesChangedCarriesWhatChanged() {
    ChangeRecorder recorder;
    // The recorder has to listen before the first change, or that signal would be lost and the
    // counts below would be off by one.
    QVERIFY(m_client.connect(kBusName, QString::fromLatin1(MprisService::kObjectPath),
                             u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                             &recorder, SLOT(Record(QString, QVariantMap, QStringList))));

    m_control.state.playState = 2;
    m_control.state.canPause = true;
    m_control.state.track = {.index = 0, .path = u"/m/a.mp3"_s, .displayName = u"a"_s};
    m_service->Changed();
    m_service->Changed();
    // Changed only notes that something may be new; the signal follows from the event loop. Two
    // calls in a row therefore give one signal.
    QTRY_COMPARE(recorder.changes.size(), 1);
    const QVariantMap first = recorder.changes[0];
    // Only properties whose values differ from before are sent, so volume and rate are absent. The
    // keys are sorted because a QVariantMap keeps them so.
    QCOMPARE(first.keys(), (QStringList{u"CanPause"_s, u"Metadata"_s, u"PlaybackStatus"_s}));
    QCOMPARE(first.value(u"PlaybackStatus"_s).toString(), u"Playing"_s);
    // This track has no title tag, so its displayName is used as the title.
    QCOMPARE(qdbus_cast<QVariantMap>(first.value(u"Metadata"_s)).value(u"xesam:title"_s),
             QVariant(u"a"_s));

    // Nothing new: no signal. A fade's many steps: one signal with the last volume.
    m_service->Publish();
    // Eighty steps without a return to the event loop, the last one at -4000, which is volume 0.0.
    for (int bar = -50; bar >= -4000; bar -= 50) {
        m_control.state.volumeBar = bar;
        m_service->Changed();
    }
    QTRY_COMPARE(recorder.changes.size(), 2);
    // If the Publish before the loop had sent anything, it would stand here in place of the
    // volume.
    QCOMPARE(recorder.changes[1].keys(), QStringList{u"Volume"_s});
    QCOMPARE(recorder.changes[1].value(u"Volume"_s).toDouble(), 0.0);
    // Gives a surplus signal time to arrive; without the wait the count could be right merely
    // because it was taken too early.
    QTest::qWait(20);
    QCOMPARE(recorder.changes.size(), 2);
}

void tst_MprisService::withoutABusNothingHappens() {
    ScriptedControl control;
    // No connection of this name was ever opened, so the object exists but is not connected, as in
    // a session without D-Bus.
    MprisService service(control, QDBusConnection(u"never connected"_s));
    QVERIFY(!service.Register(1));
    QVERIFY(service.ServiceName().isEmpty());
    // The player does not have to ask whether registering worked: both calls may be made on an
    // unregistered service and do nothing.
    service.Changed();
    service.Publish();
    QVERIFY(control.calls.isEmpty());
}

// D-Bus needs an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_MprisService)
#include "tst_MprisService.moc"
