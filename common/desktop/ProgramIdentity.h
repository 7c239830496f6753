#pragma once

#include <QString>

// Ties a window program to its menu entry: the window class (WM_CLASS on X11, the app id on
// Wayland) is the entry's StartupWMClass, and the windows' icon is the entry's picture.
// `program` is the entry's name: "velmora", "quillet" or "dorvane". Call after the
// QApplication is made.
void SetProgramIdentity(const QString& program);
