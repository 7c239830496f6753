#include "renamer/MainForm1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainForm1 window;
    window.show();
    return QApplication::exec();
}
