#pragma once

#include <QRectF>
#include <QSizeF>

// The main window's controls in twips, each relative to its container: the window for
// `Player1`, `Player1` for the frames and buttons, the frames for the two bars.
struct MainLayout {
    QSizeF client;
    QRectF Player1;
    QRectF AMov1;
    QRectF Back1;
    QRectF For1;
    QRectF F_IN;
    QRectF F_Out;
    QRectF VolumeF;
    QRectF VolumeH;
    QRectF PlayrateF;
    QRectF PlayrateH;
};

// The designed sizes stay fixed in twips; the computed controls are whole pixels times the
// twips per pixel, so they keep their size in pixels on every screen.
[[nodiscard]] MainLayout ComputeMainLayout(int twipsX, int twipsY);
