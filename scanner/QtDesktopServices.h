#pragma once

#include "scanner/DesktopServices.h"

// Programs through QProcess with an argument list; documents through the desktop's handlers.
class QtDesktopServices : public DesktopServices {
public:
    [[nodiscard]] QString FindExecutable(const QString& name) override;
    [[nodiscard]] bool StartDetached(const QString& program, const QStringList& arguments) override;
    [[nodiscard]] bool OpenUrl(const QUrl& url) override;
};
