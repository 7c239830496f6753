// The window of dorvane, started by `dorvane` when it gets no arguments.
#include "common/CommandLineText.h"
#include "common/DisplayCheck.h"
#include "common/desktop/QtScannerDialogs.h"
#include "scanner/window/MainDialog.h"

#include "common/desktop/Login1SystemTools.h"
#include "common/desktop/ProgramIdentity.h"
#include "common/desktop/QtMessageBoxes.h"
#include "common/desktop/QtProcessStarter.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/SuiteTranslator.h"
#include "common/services/SuiteSettings.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // Comes first because the message for a missing display is printed before any QApplication or
    // SuiteTranslator exists.
    common::StartCommandLineTexts();
    // Qt would abort without a display; one line says what to do instead.
    if (!common::DisplayReachable({argv + 1, argv + argc})) {
        std::fputs(common::NoDisplayMessage("dorvane").c_str(), stderr);
        // The same status as wrong arguments in the command line.
        return 2;
    }
    QApplication app(argc, argv);
    const SuiteTranslator translator(QStringLiteral("dorvane"));
    SetProgramIdentity(u"dorvane"_s);
    // These five are declared before the window that is given them, so they are destroyed after
    // it.
    QtScannerDialogs dialogs;
    QtMessageBoxes messages;
    QtProcessStarter starter;
    Login1SystemTools tools;
    QtSettingsStore settings(kSuiteSettingsApplication);
    MainDialog window(dialogs, messages, starter, tools, settings);
    // Only possible now: the window needs both objects to exist first, and they need its address.
    // Both owners are set before ShowAbout opens anything.
    dialogs.SetOwner(&window);
    messages.SetOwner(&window);
    window.CentreOnScreen();
    window.show();
    window.ShowAbout();
    return QApplication::exec();
}
