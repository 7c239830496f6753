/*
 * Ties the scanner's dialog interface to an owner widget, which can be given at construction or
 * set later, so the object can exist before its window does.
 */
#pragma once

#include "scanner/ScannerDialogs.h"

// A forward declaration is enough, since only a pointer is stored here.
class QWidget;

// The real dialogs and message boxes, owned by the main window.
class QtScannerDialogs : public ScannerDialogs {
public:
    explicit QtScannerDialogs(QWidget* owner = nullptr)
        : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] std::optional<QString> SaveDatabaseName(const QString& current,
                                                          bool askBeforeReplacing) override;
    [[nodiscard]] QString ScanDirectory() override;
    void Warning(const QString& title, const QString& text) override;
    void Critical(const QString& title, const QString& text) override;
    [[nodiscard]] bool Question(const QString& title, const QString& text) override;

private:
    // Null until an owner is passed in.
    QWidget* m_owner;
};
