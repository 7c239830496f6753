#include "common/desktop/ProgramIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void SetProgramIdentity(const QString& program) {
    // Qt takes the window class from the application name, which is the file's name
    // ("quillet-window") unless set.
    QGuiApplication::setApplicationName(program);
    QGuiApplication::setDesktopFileName(program);
    QIcon icon;
    // The sizes desktop/CMakeLists.txt draws from the menu entry's SVG.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(program));
    }
    QGuiApplication::setWindowIcon(icon);
}
