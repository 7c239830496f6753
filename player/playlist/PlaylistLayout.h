#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The playlist window's controls in pixels, relative to the area below its menu bar.
struct PlaylistLayout {
    QRect List1;
    QRect ADD_Button;
    QRect Edit_Button;
    QRect Remove_Button;
    QRect VScroll;
};

inline constexpr int kPlaylistWidth = 352;

// The designed placement with the load layout's button row: the up/down control at the left
// edge, then "Add ...", "Edit..." and "Remove ...", 8 pixels apart.
[[nodiscard]] PlaylistLayout PlaylistLoadLayout(int twipsX, int twipsY);

// The window's designed size in pixels, its width already the load layout's.
[[nodiscard]] QSize PlaylistLoadSize(int twipsY);

// Where the playlist window's top-left corner goes: the main window's bottom-left corner,
// both taken with the windows' frames.
[[nodiscard]] QPoint PlaylistDockPosition(const QRect& mainFrame);

// The list fills the window above the button row, which keeps to the bottom edge.
void PlaylistResizeLayout(PlaylistLayout& layout, QSize area);
