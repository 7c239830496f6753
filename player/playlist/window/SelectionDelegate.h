#pragma once

#include <QStyledItemDelegate>

// Draws an entry as selected when its own flag says so, and the entry that is playing in bold.
class SelectionDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // -1 for none.
    void SetCurrentRow(int row) { m_current = row; }
    [[nodiscard]] int CurrentRow() const { return m_current; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int m_current = -1;
};
