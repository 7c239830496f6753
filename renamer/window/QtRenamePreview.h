#pragma once

#include "common/services/RenamePreview.h"

#include <QPointer>
#include <QWidget>

// The preview as a dialog modal to its owner: counts at the top, the renames, the files left
// alone, and "Rename" / "Cancel".
class QtRenamePreview final : public RenamePreview {
public:
    explicit QtRenamePreview(QWidget* owner = nullptr);

    void SetOwner(QWidget* owner) { m_owner = owner; }

    [[nodiscard]] bool Confirm(const Plan& plan) override;

private:
    QPointer<QWidget> m_owner;
};
