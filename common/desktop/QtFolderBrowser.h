#pragma once

#include "common/services/FolderBrowser.h"

#include <QPointer>
#include <QWidget>

// QFileDialog in its directory mode, modal to its owner window.
class QtFolderBrowser final : public FolderBrowser {
public:
    explicit QtFolderBrowser(QWidget* owner = nullptr);

    // For a window that needs its dialogs before it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] QString ChooseFolder(const QString& instruction) override;

private:
    QPointer<QWidget> m_owner;
};
