/*
 * Builds the playlist editor window and turns its clicks into signals for others to act on.
 * m_layout holds the control rectangles: loading sets their horizontal positions, and every resize
 * that is neither minimised nor too small recomputes the vertical ones and applies them all.
 * Closing is only ever requested, so the window stays until someone else hides it. The constructor
 * gives a provisional size and layout, which ShowBelow replaces with the real screen scale.
 */
#include "player/playlist/window/Playlist.h"

#include "common/desktop/MenuEntry.h"
#include "common/desktop/TopMost.h"
#include "common/desktop/WhiteOnBlack.h"
#include "player/playlist/window/PlaylistView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

QAction* Entry(QMenu* menu, const char* name, const QString& caption,
               const QKeySequence& shortcut = {}) {
    return AddMenuEntry(*menu, name, caption, shortcut);
}

// The name is set on the separator's action, so it can be looked up like the other entries.
void Separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1StringView(name));
}

} // namespace

Playlist::Playlist(PlaylistModel& model, QMenu* addMenu, QMenu* removeMenu)
    : QMainWindow(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_addMenu(addMenu)
    , m_removeMenu(removeMenu) {
    setObjectName(QStringLiteral("Playlist"));
    setWindowTitle(tr("Playlist Editor:"));

    // The controls are children of this widget and not of the window, so their coordinates start
    // below the menu bar.
    auto* area = new QWidget(this);
    area->setPalette(WhiteOnBlack(area->palette()));
    // A plain child widget does not paint its own palette's background unless told to.
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    m_list = new PlaylistView(model, area);
    m_add = new QPushButton(tr("Add ..."), area);
    m_add->setObjectName(QStringLiteral("ADD_Button"));
    m_edit = new QPushButton(tr("Edit..."), area);
    m_edit->setObjectName(QStringLiteral("Edit_Button"));
    m_remove = new QPushButton(tr("Remove ..."), area);
    m_remove->setObjectName(QStringLiteral("Remove_Button"));
    // The up/down control: both steps are larger than the range, so every click lands on -1
    // (up) or 1 (down), and the handler puts the value back to 0.
    m_vscroll = new QScrollBar(Qt::Vertical, area);
    m_vscroll->setObjectName(QStringLiteral("VScroll"));
    m_vscroll->setRange(-1, 1);
    m_vscroll->setSingleStep(1000);
    m_vscroll->setPageStep(10);
    m_vscroll->setValue(0);
    // Has to come before the connections: PL_EX is still null until the menus are built.
    BuildMenus();

    // The menus from the constructor's arguments are not owned here and are used at each click, so
    // they must live as long as the window can be clicked.
    connect(m_add, &QPushButton::clicked, this, [this] { m_addMenu->popup(QCursor::pos()); });
    connect(m_edit, &QPushButton::clicked, this, [this] { m_menu.PL_ED->popup(QCursor::pos()); });
    connect(m_remove, &QPushButton::clicked, this, [this] { m_removeMenu->popup(QCursor::pos()); });
    connect(m_vscroll, &QScrollBar::valueChanged, this, &Playlist::Stepped);
    connect(m_menu.PL_EX, &QAction::triggered, this, &Playlist::CloseRequested);
    connect(m_list, &PlaylistView::CloseRequested, this, &Playlist::CloseRequested);

    // Assumes 15 twips per pixel until ShowBelow brings the real scale; the size is then 352 by
    // 181.
    m_layout = PlaylistLoadLayout(15, 15);
    resize(PlaylistLoadSize(15));
}

void Playlist::BuildMenus() {
    Menu& m = m_menu;
    QMenuBar* bar = menuBar();
    m.PL_Fi = bar->addMenu(tr("&File"));
    m.PL_Fi->setObjectName(QStringLiteral("PL_Fi"));
    m.MP_NPL = Entry(m.PL_Fi, "MP_NPL", tr("&New Playlist"), Qt::CTRL | Qt::Key_N);
    m.PL_OP = Entry(m.PL_Fi, "PL_OP", tr("&Open Playlist..."), Qt::CTRL | Qt::Key_O);
    m.PL_SP = Entry(m.PL_Fi, "PL_SP", tr("&Save Playlist..."), Qt::CTRL | Qt::Key_S);
    m.PL_SAS = Entry(m.PL_Fi, "PL_SAS", tr("Save Playlist &As..."));
    Separator(m.PL_Fi, "PL_TR1");
    m.PL_EX = Entry(m.PL_Fi, "PL_EX", tr("Close"));

    m.PL_ED = bar->addMenu(tr("&Edit"));
    m.PL_ED->setObjectName(QStringLiteral("PL_ED"));
    m.MP_EID3T = Entry(m.PL_ED, "MP_EID3T", tr("Edit ID3 &Tag..."), Qt::CTRL | Qt::Key_T);
    Separator(m.PL_ED, "MP_TEST");
    m.PL_SO = Entry(m.PL_ED, "PL_SO", tr("S&ort"));
    m.PL_RE = Entry(m.PL_ED, "PL_RE", tr("&Reverse"));
    m.PL_RA = Entry(m.PL_ED, "PL_RA", tr("R&andomize"));
    Separator(m.PL_ED, "PL_TR2");
    m.MP_SA = Entry(m.PL_ED, "MP_SA", tr("&Select All"));
    m.PL_IS = Entry(m.PL_ED, "PL_IS", tr("&Invert Selection"));
    m.PL_UA = Entry(m.PL_ED, "PL_UA", tr("&Unselect All"));

    // An action placed directly on the menu bar, with no menu below it, so one click triggers it.
    m.MP_DM = bar->addAction(tr("&Dock Me!"));
    m.MP_DM->setObjectName(QStringLiteral("MP_DM"));
}

void Playlist::ShowBelow(const QWidget& mainWindow, int twipsX, int twipsY) {
    // Starts again from the designed row; the tops are corrected to the new window height when the
    // resize event arrives.
    m_layout = PlaylistLoadLayout(twipsX, twipsY);
    resize(PlaylistLoadSize(twipsY));
    move(PlaylistDockPosition(mainWindow.frameGeometry()));
    SetTopMost(*this, true);
    show();
    SetTopMost(*this, true);
    // Runs whatever is queued, including events of other windows, so handlers may have changed the
    // caller's state by the time this returns.
    QCoreApplication::processEvents();
}

void Playlist::DockBelow(const QWidget& mainWindow) {
    if (isMaximized()) {
        // The window manager restores the size later, or not at all when the move below comes
        // first: the window would keep the maximised size. So the restored size is asked for.
        const QSize restored = normalGeometry().size();
        showNormal();
        // Without a known normal geometry the size is left to the window manager.
        if (restored.isValid()) {
            resize(restored);
        }
    }
    // Both sides count the frame: move() places the outer corner, and the position comes from the
    // main window's outer rectangle.
    move(PlaylistDockPosition(mainWindow.frameGeometry()));
}

void Playlist::closeEvent(QCloseEvent* event) {
    // An accepted close event would hide the window; ignoring it leaves that decision to whoever
    // receives CloseRequested.
    event->ignore();
    // A disabled window (while the About box is up) takes no requests at all.
    if (isEnabled()) {
        Q_EMIT CloseRequested();
    }
}

void Playlist::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimised window keeps its last layout, and the size limit is not enforced on it.
    if (isMinimized()) {
        return;
    }
    // The limit is on the outer size. The size hint lets a window manager keep to it while the
    // user drags; one that ignores hints is answered with a resize back.
    const QSize frame = frameGeometry().size() - geometry().size();
    // Turns the outer limit into one for the inside. With a frame adding 8 by 30 pixels, 352 by 79
    // becomes 344 by 49; the lower bound of 1 by 1 holds even for a very large frame.
    const QSize smallest = (kMinimumSize - frame).expandedTo(QSize(1, 1));
    if (minimumSize() != smallest) {
        setMinimumSize(smallest);
    }
    // The layout is skipped here because the corrected size brings another resize event, which
    // applies it.
    if (width() < smallest.width() || height() < smallest.height()) {
        resize(size().expandedTo(smallest));
        return;
    }
    ApplyLayout();
}

void Playlist::ApplyLayout() {
    // The central widget's size excludes the menu bar, matching the controls' coordinates. An area
    // 160 pixels high puts the row at 135 and gives the list the 135 pixels above it.
    PlaylistResizeLayout(m_layout, centralWidget()->size());
    m_list->setGeometry(m_layout.List1);
    m_add->setGeometry(m_layout.ADD_Button);
    m_edit->setGeometry(m_layout.Edit_Button);
    m_remove->setGeometry(m_layout.Remove_Button);
    m_vscroll->setGeometry(m_layout.VScroll);
}

// Setting the value back to 0 emits valueChanged again and re-enters this method, which the first
// test ends. Without the reset, a second click in the same direction would leave the value
// unchanged and send no signal.
void Playlist::Stepped(int value) {
    if (value == 0) {
        return;
    }
    if (value < 0) {
        Q_EMIT MoveUpRequested();
    } else {
        Q_EMIT MoveDownRequested();
    }
    m_vscroll->setValue(0);
}
