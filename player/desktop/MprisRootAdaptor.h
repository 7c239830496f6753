/*
 * Declares the bus face of the application itself: Qt serves the properties and public slots below
 * under the interface named in Q_CLASSINFO, reading constants here and sending the slots to
 * MprisControl.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

class MprisControl;

// org.mpris.MediaPlayer2: the player as an application the desktop can raise and quit.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

public:
    // Qt finds adaptors among the children of the exported object, so `service` must be that
    // object; it also deletes the adaptor. `control` is held by reference and has to outlive it.
    MprisRootAdaptor(QObject* service, MprisControl& control);

    [[nodiscard]] bool CanQuit() const { return true; }
    [[nodiscard]] bool CanRaise() const { return true; }
    // MprisService attaches no TrackList adaptor to the object.
    [[nodiscard]] bool HasTrackList() const { return false; }
    [[nodiscard]] QString Identity() const;
    [[nodiscard]] QString DesktopEntry() const;
    [[nodiscard]] QStringList SupportedUriSchemes() const;
    [[nodiscard]] QStringList SupportedMimeTypes() const;

public Q_SLOTS:
    void Raise();
    void Quit();

private:
    MprisControl& m_control;
};
