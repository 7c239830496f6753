#include "player/playlist/window/Playlist.h"

#include "common/desktop/TopMost.h"
#include "common/desktop/WhiteOnBlack.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

Playlist::Playlist(QMenu* addMenu, QMenu* removeMenu)
    : QMainWindow(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_addMenu(addMenu)
    , m_removeMenu(removeMenu)
    , m_list(nullptr)
    , m_add(nullptr)
    , m_edit(nullptr)
    , m_remove(nullptr)
    , m_vscroll(nullptr)
    , m_editMenu(new QMenu(QStringLiteral("&Edit"), this)) {
    setObjectName(QStringLiteral("Playlist"));
    setWindowTitle(QStringLiteral("Playlist Editor:"));

    auto* area = new QWidget(this);
    area->setPalette(WhiteOnBlack(area->palette()));
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    m_list = new QListWidget(area);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setPalette(WhiteOnBlackContents(m_list->palette()));

    m_add = new QPushButton(QStringLiteral("Add ..."), area);
    m_add->setObjectName(QStringLiteral("ADD_Button"));
    m_edit = new QPushButton(QStringLiteral("Edit..."), area);
    m_edit->setObjectName(QStringLiteral("Edit_Button"));
    m_remove = new QPushButton(QStringLiteral("Remove ..."), area);
    m_remove->setObjectName(QStringLiteral("Remove_Button"));
    m_vscroll = new QScrollBar(Qt::Vertical, area);
    m_vscroll->setObjectName(QStringLiteral("VScroll"));
    m_vscroll->setRange(-1, 1);
    m_vscroll->setValue(0);
    m_editMenu->setObjectName(QStringLiteral("PL_ED"));

    connect(m_add, &QPushButton::clicked, this, [this] { m_addMenu->popup(QCursor::pos()); });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        // An empty pop-up shows nothing yet takes the next click: say so instead.
        if (m_editMenu->isEmpty()) {
            Q_EMIT NotAvailable(m_edit->text());
            return;
        }
        m_editMenu->popup(QCursor::pos());
    });
    connect(m_remove, &QPushButton::clicked, this, [this] { m_removeMenu->popup(QCursor::pos()); });

    m_layout = PlaylistLoadLayout(15, 15);
    resize(PlaylistLoadSize(15));
}

void Playlist::ShowBelow(const QWidget& mainWindow, int twipsX, int twipsY) {
    m_layout = PlaylistLoadLayout(twipsX, twipsY);
    resize(PlaylistLoadSize(twipsY));
    move(PlaylistDockPosition(mainWindow.frameGeometry()));
    SetTopMost(*this, true);
    show();
    SetTopMost(*this, true);
    QCoreApplication::processEvents();
}

void Playlist::closeEvent(QCloseEvent* event) {
    event->ignore();
    // A disabled window (while the About box is up) takes no requests at all.
    if (isEnabled()) {
        Q_EMIT CloseRequested();
    }
}

void Playlist::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ApplyLayout();
}

void Playlist::ApplyLayout() {
    if (isMinimized()) {
        return;
    }
    PlaylistResizeLayout(m_layout, centralWidget()->size());
    m_list->setGeometry(m_layout.List1);
    m_add->setGeometry(m_layout.ADD_Button);
    m_edit->setGeometry(m_layout.Edit_Button);
    m_remove->setGeometry(m_layout.Remove_Button);
    m_vscroll->setGeometry(m_layout.VScroll);
}
