#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The file dialogs of the player's windows. Each answers with full paths, nothing when the user
// cancels; the dialog is modal to the player's main window.
class FileDialogs {
public:
    // (description, patterns) such as ("Playlist Files (*.pl3)", "*.pl3").
    using Filters = std::vector<std::pair<QString, QString>>;

    struct Options {
        QString title;
        Filters filters;
        // Index into `filters` of the pair shown first.
        int selectedFilter = 0;
        // Given to a typed name without one, as "pl3"; empty for none.
        QString defaultSuffix;
    };

    virtual ~FileDialogs() = default;

    // Several existing files, in the dialog's order.
    [[nodiscard]] virtual QStringList OpenFiles(const Options& options) = 0;
    // One file to read; it may name a file that does not exist yet.
    [[nodiscard]] virtual QString OpenFile(const Options& options) = 0;
    // One file to write; the dialog asks before it replaces an existing file.
    [[nodiscard]] virtual QString SaveFile(const Options& options) = 0;
};
