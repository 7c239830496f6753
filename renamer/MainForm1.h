#pragma once

#include <QWidget>

// The renamer's one window.
class MainForm1 : public QWidget {
    Q_OBJECT

public:
    explicit MainForm1(QWidget* parent = nullptr);
};
