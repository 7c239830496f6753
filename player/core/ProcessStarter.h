#pragma once

#include <QString>
#include <QStringList>

// Starts programs without waiting for them.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // False when the program does not exist or could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};
