#pragma once

#include "common/services/ColorDialog.h"

#include <QPointer>
#include <QWidget>

// Qt's colour dialog owned by one window, with all sixteen custom colours black.
class QtColorDialog final : public ColorDialog {
public:
    explicit QtColorDialog(QWidget* owner = nullptr);

    // For a window that needs its dialogs before it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] std::optional<quint32> ChooseColor() override;

private:
    QPointer<QWidget> m_owner;
};
