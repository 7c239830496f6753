#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

class MprisControl;
class QDBusMessage;

// org.mpris.MediaPlayer2.Player: the transport controls and what is playing.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE SetRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    // Read-only to Qt, so that the bus refuses every Set with an error of its own.
    Q_PROPERTY(QString LoopStatus READ LoopStatus)
    Q_PROPERTY(double MinimumRate READ MinimumRate)
    Q_PROPERTY(double MaximumRate READ MaximumRate)
    Q_PROPERTY(bool CanGoNext READ CanGoNext)
    Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
    Q_PROPERTY(bool CanPlay READ CanPlay)
    Q_PROPERTY(bool CanPause READ CanPause)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)

public:
    // `connection` carries the error replies.
    MprisPlayerAdaptor(QObject* service, MprisControl& control, QDBusConnection connection);

    [[nodiscard]] QString PlaybackStatus() const;
    [[nodiscard]] double Rate() const;
    void SetRate(double rate);
    [[nodiscard]] QVariantMap Metadata() const;
    [[nodiscard]] double Volume() const;
    void SetVolume(double volume);
    [[nodiscard]] qlonglong Position() const;
    // The rate bar's range, 1 % to 200 %.
    [[nodiscard]] double MinimumRate() const { return 0.01; }
    [[nodiscard]] double MaximumRate() const { return 2.0; }
    [[nodiscard]] bool CanGoNext() const;
    [[nodiscard]] bool CanGoPrevious() const;
    [[nodiscard]] bool CanPlay() const;
    [[nodiscard]] bool CanPause() const;
    [[nodiscard]] bool CanSeek() const;
    // The player always goes round the playlist.
    [[nodiscard]] QString LoopStatus() const { return QStringLiteral("Playlist"); }
    [[nodiscard]] bool CanControl() const { return true; }

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    // A refused URI is answered with org.freedesktop.DBus.Error.InvalidArgs.
    void OpenUri(const QString& uri, const QDBusMessage& message);

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    MprisControl& m_control;
    QDBusConnection m_connection;
};
