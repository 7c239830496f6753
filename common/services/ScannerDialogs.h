#pragma once

#include <QString>

#include <optional>

// The scanner's two file dialogs, owned by its main window. Tests script them; message boxes go
// through the suite's MessageBoxes.
class ScannerDialogs {
public:
    virtual ~ScannerDialogs() = default;

    // The save dialog for the database, starting at `current`; nothing when it is cancelled.
    // `askBeforeReplacing` asks before an existing file is chosen.
    [[nodiscard]] virtual std::optional<QString> SaveDatabaseName(const QString& current,
                                                                  bool askBeforeReplacing) = 0;
    // The folder dialog; empty when it is cancelled.
    [[nodiscard]] virtual QString ScanDirectory() = 0;
};
