/*
 * Joins the main window to the desktop's MPRIS interface. Commands pass from MprisService through
 * m_queued to m_control, which is given this object for what concerns the window itself: raising,
 * closing and opening. Changed and Seeked travel the other way, once Register() has succeeded.
 */
#include "player/window/MediaControls.h"

#include "player/desktop/MprisService.h"
#include "player/desktop/PlayerMprisControl.h"
#include "player/desktop/QueuedMprisControl.h"
#include "player/window/MainForm.h"

MediaControls::MediaControls(MainForm& window, OpenUris open)
    : m_window(window)
    , m_open(std::move(open)) {
    // The base is private, so the conversion must be made inside the class; std::make_unique could
    // not make it.
    MprisWindowSide& side = *this;
    m_control =
        std::make_unique<PlayerMprisControl>(window.Navigation(), window.Playing(), *window.Media(),
                                             window.Entries(), window.Levels(), side);
    m_control->SetTagReading([&window] { return window.CurrentTagReading(); });
    m_queued = std::make_unique<QueuedMprisControl>(*m_control, window.Queue());
}

MediaControls::~MediaControls() = default;

bool MediaControls::Register(const QDBusConnection& bus, qint64 processId) {
    // Held in a local until registration succeeds: on failure it is destroyed here and m_service
    // stays as it was.
    auto service = std::make_unique<MprisService>(*m_queued, bus);
    if (!service->Register(processId)) {
        return false;
    }
    m_service = std::move(service);
    MprisService* published = m_service.get();
    connect(m_control.get(), &PlayerMprisControl::Changed, published, &MprisService::Changed);
    connect(m_control.get(), &PlayerMprisControl::Seeked, published, &MprisService::Seeked);
    return true;
}

QString MediaControls::ServiceName() const {
    return m_service ? m_service->ServiceName() : QString();
}

MprisControl& MediaControls::Control() {
    return *m_queued;
}

void MediaControls::Raise() {
    // Only when minimized, as showNormal() would also undo a maximized window.
    if (m_window.isMinimized()) {
        m_window.showNormal();
    }
    m_window.raise();
    m_window.activateWindow();
}

void MediaControls::Quit() {
    m_window.close();
}

void MediaControls::Open(const QStringList& uris) {
    if (m_open) {
        m_open(uris);
    }
}
