#pragma once

#include "player/core/ProcessStarter.h"

// QProcess::startDetached with an argument list: nothing passes through a shell.
class QtProcessStarter final : public ProcessStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};
