#pragma once

#include "common/desktop/SystemTools.h"

// The login manager (org.freedesktop.login1) switches the machine off: it asks for rights the
// user lacks and honours what other programs have asked to finish first.
class Login1SystemTools : public SystemTools {
public:
    void PowerOff(std::function<void(const QString& reason)> refused) override;
};
