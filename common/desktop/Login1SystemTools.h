#pragma once

#include "common/desktop/QtProcessStarter.h"
#include "common/services/SystemTools.h"

// The system tools of a Linux desktop. The login manager (org.freedesktop.login1) switches the
// machine off: it asks for rights the user lacks and honours what other programs have asked to
// finish first. The panels are X11 dock windows; the settings programs come from PATH.
class Login1SystemTools : public SystemTools {
public:
    void PowerOff(std::function<void(const QString& reason)> refused) override;
    int SetPanelsVisible(bool visible) override;
    [[nodiscard]] AppletStart StartApplet(Applet applet) override;

private:
    QtProcessStarter m_processes;
};
