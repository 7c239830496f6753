#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class MprisControl;
class MprisPlayerAdaptor;

// The player on the session bus for the desktop's media controls and media keys: the object
// /org/mpris/MediaPlayer2 with both MPRIS interfaces, under the name
// org.mpris.MediaPlayer2.velmora (a second player adds .instance<pid>). Without a bus nothing
// is registered and the player runs as before.
class MprisService : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(MprisControl& control, QDBusConnection connection, QObject* parent = nullptr);
    ~MprisService() override;

    // False when there is no bus or no name could be had.
    [[nodiscard]] bool Register(qint64 processId);
    [[nodiscard]] QString ServiceName() const { return m_serviceName; }

    // Something the media controls show may have changed: tell them, once the current event
    // is handled, so that a fade's eighty steps or a burst of changes make one signal each.
    void Changed();
    // Tells them now: a PropertiesChanged signal with the properties that differ from the
    // last one, none when nothing does.
    void Publish();
    // The place moved other than by playing on: the Seeked signal, in microseconds.
    void Seeked(qint64 position);

private:
    [[nodiscard]] QVariantMap PlayerProperties() const;

    MprisControl& m_control;
    MprisPlayerAdaptor* m_player = nullptr;
    QDBusConnection m_connection;
    QString m_serviceName;
    QVariantMap m_published;
    QTimer m_publishSoon;
};
