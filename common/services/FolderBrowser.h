#pragma once

#include <QString>

// The folder dialog: one existing directory, nothing when the user cancels.
class FolderBrowser {
public:
    virtual ~FolderBrowser() = default;
    // `instruction` tells the user what the folder is for.
    [[nodiscard]] virtual QString ChooseFolder(const QString& instruction) = 0;
};
