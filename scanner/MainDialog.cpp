/*
 * Gives the main dialog its object name and window title.
 */
#include "scanner/MainDialog.h"

MainDialog::MainDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("MainDialog"));
    setWindowTitle(QStringLiteral("\"Dorvane 1998\" Linux Edition"));
}
