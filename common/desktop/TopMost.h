#pragma once

class QWidget;

// Puts a top-level window above all others (or back among them) without moving or resizing
// it. Making a top-most window top-most again raises it to the top of the top-most windows.
void SetTopMost(QWidget& window, bool topMost);
