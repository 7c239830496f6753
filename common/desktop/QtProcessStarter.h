#pragma once

#include "common/services/ProcessStarter.h"

// QProcess::startDetached with an argument list; documents through the desktop's handlers.
class QtProcessStarter final : public ProcessStarter {
public:
    [[nodiscard]] bool StartDetached(const QString& program, const QStringList& arguments) override;
    [[nodiscard]] QString FindExecutable(const QString& name) override;
    [[nodiscard]] bool OpenUrl(const QUrl& url) override;
};
