#include "scanner/CommandLine.h"
#include "scanner/Login1SystemTools.h"
#include "scanner/MainDialog.h"
#include "scanner/QtDesktopServices.h"
#include "scanner/QtScannerDialogs.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // Any argument means the command-line mode, which needs no display.
    if (argc > 1) {
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    }
    QApplication app(argc, argv);
    QtScannerDialogs dialogs;
    QtDesktopServices desktop;
    Login1SystemTools tools;
    MainDialog window(dialogs, desktop, tools);
    dialogs.setOwner(&window);
    window.show();
    window.ShowAbout();
    return QApplication::exec();
}
