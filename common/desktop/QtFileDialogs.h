#pragma once

#include "common/services/FileDialogs.h"

#include <QPointer>
#include <QWidget>

// QFileDialog, modal to its owner window.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner = nullptr);

    // For a window that needs its dialogs before it exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] QStringList OpenFiles(const Options& options) override;
    [[nodiscard]] QString OpenFile(const Options& options) override;
    [[nodiscard]] QString SaveFile(const Options& options) override;

private:
    QPointer<QWidget> m_owner;
};
