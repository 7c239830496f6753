#pragma once

#include <QString>
#include <QStringList>

// The renamer's preview of a run, shown before anything is renamed, so that tests can read and
// answer it. It waits until the user has answered.
class RenamePreview {
public:
    struct Plan {
        QString directory;     // the folder the run acts on, whole
        QString counts;        // shown above the lists
        QStringList renames;   // "old → new", one a file
        QStringList leftAlone; // "name: reason", one a file
    };

    virtual ~RenamePreview() = default;

    // True for "Rename", false for "Cancel" or a closed preview.
    [[nodiscard]] virtual bool Confirm(const Plan& plan) = 0;
};
