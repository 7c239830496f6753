#pragma once

#include <QString>

#include <optional>

// The dialogs and message boxes of the scanner, owned by its main window. Tests script them.
class ScannerDialogs {
public:
    virtual ~ScannerDialogs() = default;

    // The save dialog for the database, starting at `current`; nothing when it is cancelled.
    // `askBeforeReplacing` asks before an existing file is chosen.
    [[nodiscard]] virtual std::optional<QString> SaveDatabaseName(const QString& current,
                                                                  bool askBeforeReplacing) = 0;
    // The folder dialog; empty when it is cancelled.
    [[nodiscard]] virtual QString ScanDirectory() = 0;

    virtual void Warning(const QString& title, const QString& text) = 0;
    virtual void Critical(const QString& title, const QString& text) = 0;
    // Yes and No; true for Yes.
    [[nodiscard]] virtual bool Question(const QString& title, const QString& text) = 0;
};
