// The window of dorvane, started by `dorvane` when it gets no arguments.
#include "scanner/Login1SystemTools.h"
#include "scanner/MainDialog.h"
#include "scanner/QtDesktopServices.h"
#include "scanner/QtScannerDialogs.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"dorvane"_s);
    QtScannerDialogs dialogs;
    QtDesktopServices desktop;
    Login1SystemTools tools;
    MainDialog window(dialogs, desktop, tools);
    dialogs.setOwner(&window);
    window.show();
    window.ShowAbout();
    return QApplication::exec();
}
