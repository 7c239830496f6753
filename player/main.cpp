/*
 * Creates the application and its main window, then runs the event loop.
 */
#include "player/core/MainForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainForm window;
    window.show();
    return QApplication::exec();
}
