#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Programs and documents the suite opens for the user. Programs start with an argument list,
// never through a shell, and nobody waits for them.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // False when `program` is no executable file or could not be started.
    [[nodiscard]] virtual bool StartDetached(const QString& program,
                                             const QStringList& arguments) = 0;
    // The full path of a program on PATH, or empty.
    [[nodiscard]] virtual QString FindExecutable(const QString& name) = 0;
    // Opens a document in the desktop's default program for it.
    [[nodiscard]] virtual bool OpenUrl(const QUrl& url) = 0;
};
