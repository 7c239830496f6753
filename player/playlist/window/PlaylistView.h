#pragma once

#include "player/core/playlist/ListSelection.h"

#include <QListView>

class PlaylistModel;
class SelectionDelegate;

// `List1`: the playlist's entries, white on black, with the selection drawn from the entries'
// own flags. Its keys and mouse actions become requests; the selection gestures go to
// ListSelection.
class PlaylistView final : public QListView {
    Q_OBJECT

public:
    PlaylistView(PlaylistModel& model, QWidget* parent);

    // The entry that is loaded in the player, drawn in bold; -1 for none.
    void SetCurrentEntry(int row);
    [[nodiscard]] int CurrentEntry() const;

Q_SIGNALS:
    // Delete, Backspace or a right click.
    void RemoveRequested();
    // Ctrl+F and Ctrl+D, released with Ctrl alone held.
    void AddFilesRequested();
    void AddDirectoryRequested();
    // Esc.
    void CloseRequested();
    // A double-click with the left button, or Enter.
    void PlayRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    PlaylistModel& m_model;
    ListSelection m_selection;
    SelectionDelegate* m_delegate;
    bool m_dragging = false;
};
