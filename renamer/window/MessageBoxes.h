#pragma once

#include <QString>

class QWidget;

// The renamer's message boxes, so that tests can answer them.
class MessageBoxes {
public:
    enum class Icon { None, Critical, Exclamation, Information };

    virtual ~MessageBoxes() = default;
    // Waits until the user has read the message (an OK button).
    virtual void show(QWidget* parent, Icon icon, const QString& title, const QString& text) = 0;
};
