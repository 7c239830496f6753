#include "player/window/MainForm.h"

#include <QApplication>
#include <QTimer>

#include <clocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The media engine parses numbers in the C locale; Qt has just set the user's.
    std::setlocale(LC_NUMERIC, "C");
    // The program ends when the main window closes, whatever other window is open.
    QApplication::setQuitOnLastWindowClosed(false);

    MainForm window;
    QTimer::singleShot(0, &window, &MainForm::StartUp);
    return QApplication::exec();
}
