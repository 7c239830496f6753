#pragma once

class PlaylistModel;

// Extended multiple selection on the playlist's flags: a click selects one entry, Shift+click a
// range from the last clicked entry, Ctrl+click toggles one entry; the keys move the same way.
// The flags are the only record of the selection: the view draws them and keeps no copy.
class ListSelection {
public:
    explicit ListSelection(PlaylistModel& model);

    // A press of the left button on `row`.
    void Click(int row, bool shift, bool ctrl);
    // The pointer moved onto `row` with the button held.
    void DragTo(int row);
    // The keyboard moved the current entry to `row`.
    void MoveTo(int row, bool shift, bool ctrl);
    void Toggle(int row);

private:
    PlaylistModel& m_model;
    int m_anchor = -1;
};
