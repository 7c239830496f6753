#pragma once

#include <QDialog>

// The scanner's main dialog.
class MainDialog : public QDialog {
    Q_OBJECT

public:
    explicit MainDialog(QWidget* parent = nullptr);
};
