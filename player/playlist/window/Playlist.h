#pragma once

#include "player/playlist/PlaylistLayout.h"

#include <QMainWindow>

class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;

// The playlist editor window: the list `List1` is the playlist itself. It is shown once at
// start-up and afterwards only shown and hidden, never destroyed while the player runs.
class Playlist : public QMainWindow {
    Q_OBJECT

public:
    // `addMenu` and `removeMenu` are the main window's hidden submenus that the "Add ..."
    // and "Remove ..." buttons pop up.
    Playlist(QMenu* addMenu, QMenu* removeMenu);

    // The load layout: 352 pixels wide, top-left corner at the main window's bottom-left
    // corner, top-most; then shown with pending events run.
    void ShowBelow(const QWidget& mainWindow, int twipsX, int twipsY);

    [[nodiscard]] QListWidget* List1() const { return m_list; }

Q_SIGNALS:
    // The user asked to close the window; it stays, and the toggle decides.
    void CloseRequested();
    // The user chose a command that this version does not have yet.
    void NotAvailable(const QString& what);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyLayout();

    QMenu* m_addMenu;
    QMenu* m_removeMenu;
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_remove;
    QScrollBar* m_vscroll;
    QMenu* m_editMenu;
    PlaylistLayout m_layout;
};
