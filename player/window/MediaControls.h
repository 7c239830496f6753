#pragma once

#include "player/desktop/MprisWindowSide.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class MainForm;
class MprisControl;
class MprisService;
class PlayerMprisControl;
class QueuedMprisControl;

// The main window as the desktop's media controls and media keys see it, over MPRIS. The bars'
// values and the track buttons' state come from the player's core.
class MediaControls : public QObject, private MprisWindowSide {
    Q_OBJECT

public:
    using OpenUris = std::function<void(const QStringList& uris)>;

    MediaControls(MainForm& window, OpenUris open);
    ~MediaControls() override;

    // Registers on `bus`; false (and nothing else happens) when there is none.
    bool Register(const QDBusConnection& bus, qint64 processId);
    [[nodiscard]] QString ServiceName() const;
    // The player's commands as the media controls do them, for other remote callers: answered
    // at once, done in turn.
    [[nodiscard]] MprisControl& Control();

private:
    // MprisWindowSide
    void Raise() override;
    void Quit() override;
    void Open(const QStringList& uris) override;

    MainForm& m_window;
    OpenUris m_open;
    std::unique_ptr<PlayerMprisControl> m_control;
    std::unique_ptr<QueuedMprisControl> m_queued;
    std::unique_ptr<MprisService> m_service;
};
