/*
 * Declares the Qt side of the scanner's two file questions.
 */
#pragma once

#include "common/services/ScannerDialogs.h"

class QWidget;

// The real file dialogs, owned by the main window.
class QtScannerDialogs : public ScannerDialogs {
public:
    explicit QtScannerDialogs(QWidget* owner = nullptr)
        : m_owner(owner) {}
    void SetOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] std::optional<QString> SaveDatabaseName(const QString& current,
                                                          bool askBeforeReplacing) override;
    [[nodiscard]] QString ScanDirectory() override;

private:
    // Not owned, and not cleared when the widget is destroyed: it must be null or alive whenever a
    // dialog opens.
    QWidget* m_owner;
};
