#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Programs and documents the scanner opens for the user. Programs start with an argument
// list, never through a shell.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // The full path of a program on PATH, or empty.
    [[nodiscard]] virtual QString FindExecutable(const QString& name) = 0;
    [[nodiscard]] virtual bool StartDetached(const QString& program,
                                             const QStringList& arguments) = 0;
    // Opens a document in the desktop's default program for it.
    [[nodiscard]] virtual bool OpenUrl(const QUrl& url) = 0;
};
