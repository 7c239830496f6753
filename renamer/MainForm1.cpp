/*
 * Sets up the window as a plain QWidget with an object name and a title.
 */
#include "renamer/MainForm1.h"

MainForm1::MainForm1(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("Quillet'98"));
}
