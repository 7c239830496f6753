/*
 * Puts the player on the bus and keeps the media controls up to date. Register exports the object
 * with its two adaptors and takes a name; until that succeeds, m_serviceName is empty and Changed,
 * Publish and Seeked do nothing. Afterwards Changed starts a timer that ends in Publish, which
 * compares a fresh set of properties with the last one in m_published and sends the difference.
 */
#include "player/desktop/MprisService.h"

#include "player/desktop/MprisControl.h"
#include "player/desktop/MprisPlayerAdaptor.h"
#include "player/desktop/MprisRootAdaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

const QString kBusName = u"org.mpris.MediaPlayer2.velmora"_s;
const QString kPlayerInterface = u"org.mpris.MediaPlayer2.Player"_s;

} // namespace

MprisService::MprisService(MprisControl& control, QDBusConnection connection, QObject* parent)
    : QObject(parent)
    , m_control(control)
    , m_connection(std::move(connection)) {
    new MprisRootAdaptor(this, m_control);
    // Kept, unlike the root adaptor, because Seeked emits its signal; Qt relays an adaptor's
    // signals to the bus.
    m_player = new MprisPlayerAdaptor(this, m_control, m_connection);
    m_publishSoon.setSingleShot(true);
    // Zero milliseconds fires when control is back in the event loop, after the events already
    // waiting.
    m_publishSoon.setInterval(0);
    connect(&m_publishSoon, &QTimer::timeout, this, &MprisService::Publish);
}

MprisService::~MprisService() {
    // A failed Register has taken its object back itself, so there is something to undo only when
    // a name is held.
    if (!m_serviceName.isEmpty()) {
        m_connection.unregisterService(m_serviceName);
        m_connection.unregisterObject(QString::fromLatin1(kObjectPath));
    }
}

bool MprisService::Register(qint64 processId) {
    // The object goes first: a client may call as soon as it sees the name appear.
    if (!m_connection.isConnected() ||
        !m_connection.registerObject(QString::fromLatin1(kObjectPath), this,
                                     QDBusConnection::ExportAdaptors)) {
        return false;
    }
    // The plain name is tried first; when another player owns it, process 4711 takes
    // org.mpris.MediaPlayer2.velmora.instance4711.
    for (const QString& name : {kBusName, kBusName + u".instance"_s + QString::number(processId)}) {
        if (m_connection.registerService(name)) {
            m_serviceName = name;
            // The starting point for Publish, so that its first signal holds only what changed
            // after registration.
            m_published = PlayerProperties();
            return true;
        }
    }
    m_connection.unregisterObject(QString::fromLatin1(kObjectPath));
    return false;
}

void MprisService::Changed() {
    if (!m_serviceName.isEmpty()) {
        m_publishSoon.start();
    }
}

void MprisService::Publish() {
    // A direct call also covers a pending Changed, which would otherwise compare once more for
    // nothing.
    m_publishSoon.stop();
    if (m_serviceName.isEmpty()) {
        return;
    }
    const QVariantMap now = PlayerProperties();
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_published.value(it.key()) != it.value()) {
            changed.insert(it.key(), it.value());
        }
    }
    m_published = now;
    if (changed.isEmpty()) {
        return;
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                                   u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s);
    // The last argument lists properties that changed without their value being sent; here each
    // one comes with its value.
    signal << kPlayerInterface << changed << QStringList{};
    m_connection.send(signal);
}

void MprisService::Seeked(qint64 position) {
    if (!m_serviceName.isEmpty()) {
        Q_EMIT m_player->Seeked(position);
    }
}

// Position is left out on purpose: it moves all the time while playing and would make every
// comparison differ. Jumps are told through Seeked instead.
QVariantMap MprisService::PlayerProperties() const {
    const MprisControl::State state = m_control.CurrentState();
    return {
        {u"PlaybackStatus"_s,
         MprisValues::PlaybackStatus(state.playState, state.position, state.track.length)},
        {u"Metadata"_s, MprisValues::Metadata(state.track)},
        {u"Volume"_s, MprisValues::VolumeFromBar(state.volumeBar)},
        {u"Rate"_s, state.rate},
        {u"CanPlay"_s, state.canPlay},
        {u"CanPause"_s, state.canPause},
        {u"CanGoNext"_s, state.canGoNext},
        {u"CanGoPrevious"_s, state.canGoPrevious},
        {u"CanSeek"_s, state.canSeek},
    };
}
