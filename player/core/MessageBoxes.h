#pragma once

#include <QString>

// Message boxes with one OK button, owned by the window that shows them.
class MessageBoxes {
public:
    enum class Icon { Information, Exclamation, Critical };

    virtual ~MessageBoxes() = default;
    virtual void show(Icon icon, const QString& title, const QString& text) = 0;
};
