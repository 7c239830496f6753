#pragma once

#include <QMainWindow>

// The player's main window.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);
};
