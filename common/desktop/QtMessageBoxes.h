#pragma once

#include "common/services/MessageBoxes.h"

#include <QPointer>
#include <QWidget>

// QMessageBox, modal to its owner window (none when the owner is gone or was never given).
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner = nullptr);

    // For a window that needs its message boxes before it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    void Show(Icon icon, const QString& title, const QString& text) override;
    void Notify(Icon icon, const QString& title, const QString& text) override;
    [[nodiscard]] bool AskYesNo(Icon icon, const QString& title, const QString& text) override;
    [[nodiscard]] bool ShowOffering(Icon icon, const QString& title, const QString& text,
                                    const QString& offer) override;
    void ShowWithDetails(Icon icon, const QString& title, const QString& text,
                         const QString& details) override;
    [[nodiscard]] bool AskYesNoDefaultNo(Icon icon, const QString& title,
                                         const QString& text) override;

private:
    QPointer<QWidget> m_owner;
};
