/*
 * Sets up the main window's object name and its starting title.
 */
#include "player/core/MainForm.h"

MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Velmora - Speed: 100%"));
}
