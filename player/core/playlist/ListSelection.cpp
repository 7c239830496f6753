/*
 * Turns mouse and keyboard gestures into calls on the model's selection flags. A plain or Ctrl
 * click, or a plain key move, sets the anchor, the fixed end of later Shift ranges. Rows outside
 * the list are ignored.
 */
#include "player/core/playlist/ListSelection.h"

#include "player/core/playlist/PlaylistModel.h"

ListSelection::ListSelection(PlaylistModel& model)
    : m_model(model) {}

void ListSelection::Click(int row, bool shift, bool ctrl) {
    if (row < 0 || row >= m_model.Count()) {
        return;
    }
    if (shift) {
        // The anchor stays put: from anchor 3, Shift+click on 7 and then on 5 leaves 3..5
        // selected.
        m_model.SelectRange(m_anchor < 0 ? row : m_anchor, row, !ctrl);
        return;
    }
    m_anchor = row;
    if (ctrl) {
        Toggle(row);
    } else {
        m_model.SelectRange(row, row, true);
    }
}

void ListSelection::DragTo(int row) {
    if (row < 0 || row >= m_model.Count() || m_anchor < 0) {
        return;
    }
    m_model.SelectRange(m_anchor, row, true);
}

void ListSelection::MoveTo(int row, bool shift, bool ctrl) {
    if (row < 0 || row >= m_model.Count()) {
        return;
    }
    if (shift) {
        m_model.SelectRange(m_anchor < 0 ? row : m_anchor, row, true);
    } else if (!ctrl) {
        m_anchor = row;
        m_model.SelectRange(row, row, true);
    }
}

void ListSelection::Toggle(int row) {
    if (row >= 0 && row < m_model.Count()) {
        m_model.SetSelected(row, !m_model.IsSelected(row));
    }
}
