/*
 * Recolours a palette copy in all its colour groups, so disabled widgets get the same white text;
 * other roles keep the caller's colours.
 */
#include "common/desktop/WhiteOnBlack.h"

QPalette WhiteOnBlack(QPalette palette) {
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

QPalette WhiteOnBlackContents(QPalette palette) {
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    return palette;
}
