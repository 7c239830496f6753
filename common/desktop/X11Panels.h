#pragma once

// The desktop's panels on X11: the windows of type _NET_WM_WINDOW_TYPE_DOCK (task bars, docks).
class X11Panels {
public:
    // Unmaps the mapped panels or maps the unmapped ones; the number of panel windows found.
    // 0 when the program does not run on X11.
    [[nodiscard]] static int SetVisible(bool visible);
};
