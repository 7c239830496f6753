#pragma once

#include "common/services/InputBox.h"

#include <QPointer>
#include <QWidget>

// QInputDialog, modal to its owner window.
class QtInputBox final : public InputBox {
public:
    explicit QtInputBox(QWidget* owner = nullptr);

    // For a window that needs its dialogs before it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] std::optional<QString> Ask(const QString& title, const QString& prompt,
                                             const QString& initial) override;

private:
    QPointer<QWidget> m_owner;
};
