#pragma once

#include <QStyledItemDelegate>

// Draws an entry as selected when its own flag says so.
class SelectionDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
