#pragma once

#include "player/playlist/PlaylistLayout.h"

#include <QMainWindow>

class PlaylistModel;
class PlaylistView;
class QAction;
class QMenu;
class QPushButton;
class QScrollBar;

// The playlist editor window over the playlist model. It is shown once at start-up and
// afterwards only shown and hidden, never destroyed while the player runs. Its commands are
// signals and actions; the main window connects them to the player.
class Playlist : public QMainWindow {
    Q_OBJECT

public:
    // The window's own menus, named after their captions.
    struct Menu {
        QMenu* PL_Fi = nullptr;
        QAction* MP_NPL = nullptr;
        QAction* PL_OP = nullptr;
        QAction* PL_SP = nullptr;
        QAction* PL_SAS = nullptr;
        QAction* PL_EX = nullptr;
        QMenu* PL_ED = nullptr;
        QAction* MP_EID3T = nullptr;
        QAction* PL_SO = nullptr;
        QAction* PL_RE = nullptr;
        QAction* PL_RA = nullptr;
        QAction* MP_SA = nullptr;
        QAction* PL_IS = nullptr;
        QAction* PL_UA = nullptr;
        QAction* MP_DM = nullptr;
    };

    // `addMenu` and `removeMenu` are the main window's hidden submenus that the "Add ..."
    // and "Remove ..." buttons pop up.
    Playlist(PlaylistModel& model, QMenu* addMenu, QMenu* removeMenu);

    // The load layout: 352 pixels wide, top-left corner at the main window's bottom-left
    // corner, top-most; then shown with pending events run.
    void ShowBelow(const QWidget& mainWindow, int twipsX, int twipsY);
    // "&Dock Me!": back below the main window, restored first when maximised.
    void DockBelow(const QWidget& mainWindow);

    [[nodiscard]] PlaylistView* List1() const { return m_list; }
    [[nodiscard]] const Menu& Menus() const { return m_menu; }

    // The smallest outer size the window can be dragged to.
    static constexpr QSize kMinimumSize{352, 79};

Q_SIGNALS:
    // The user asked to close the window (close box, "Close", Esc); it stays, and the toggle
    // decides.
    void CloseRequested();
    // The up/down control's two steps.
    void MoveUpRequested();
    void MoveDownRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void ApplyLayout();
    void Stepped(int value);

    QMenu* m_addMenu;
    QMenu* m_removeMenu;
    PlaylistView* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QScrollBar* m_vscroll = nullptr;
    Menu m_menu;
    PlaylistLayout m_layout;
};
