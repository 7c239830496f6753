// The window of dorvane, started by `dorvane` when it gets no arguments.
#include "common/desktop/QtScannerDialogs.h"
#include "scanner/window/MainDialog.h"

#include "common/desktop/Login1SystemTools.h"
#include "common/desktop/ProgramIdentity.h"
#include "common/desktop/QtMessageBoxes.h"
#include "common/desktop/QtProcessStarter.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/services/SuiteSettings.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetProgramIdentity(u"dorvane"_s);
    QtScannerDialogs dialogs;
    QtMessageBoxes messages;
    QtProcessStarter starter;
    Login1SystemTools tools;
    QtSettingsStore settings(kSuiteSettingsApplication);
    MainDialog window(dialogs, messages, starter, tools, settings);
    dialogs.SetOwner(&window);
    messages.SetOwner(&window);
    window.CentreOnScreen();
    window.show();
    window.ShowAbout();
    return QApplication::exec();
}
