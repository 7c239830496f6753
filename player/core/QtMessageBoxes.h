#pragma once

#include "player/core/MessageBoxes.h"

#include <QPointer>
#include <QWidget>

// Modal message boxes owned by one window.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner);
    void show(Icon icon, const QString& title, const QString& text) override;

private:
    QPointer<QWidget> m_owner;
};
