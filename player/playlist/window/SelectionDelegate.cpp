/*
 * Adjusts how an entry is drawn: the base class fills the option first, then the entry's own flag
 * overrides the selected state.
 */
#include "player/playlist/window/SelectionDelegate.h"

#include "player/core/playlist/PlaylistModel.h"

void SelectionDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state.setFlag(QStyle::State_Selected, index.data(PlaylistModel::SelectedRole).toBool());
    if (index.row() == m_current) {
        option->font.setBold(true);
    }
}
