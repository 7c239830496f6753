#include "scanner/MainDialog.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainDialog window;
    window.show();
    return QApplication::exec();
}
