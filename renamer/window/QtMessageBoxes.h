#pragma once

#include "renamer/window/MessageBoxes.h"

// Message boxes of the desktop.
class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget* parent, Icon icon, const QString& title, const QString& text) override;
};
