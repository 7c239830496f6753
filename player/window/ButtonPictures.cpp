/*
 * Draws each icon from filled shapes on a transparent pixmap, through one helper that prepares the
 * painter. Coordinates are pixels of that pixmap, with y growing downwards.
 */
#include "player/window/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace ButtonPictures {

namespace {

constexpr QColor kInk{0x20, 0x20, 0x20};

// No pen is set, so shapes have no outline and cover just their own area. The callback may change
// the brush, as ProgramIcon does.
QIcon Draw(QSize size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    draw(painter);
    return QIcon(pixmap);
}

QPolygonF Triangle(QPointF a, QPointF b, QPointF c) {
    return QPolygonF({a, b, c});
}

} // namespace

QIcon FadeIn() {
    // A wedge that rises to the right: quiet to loud.
    return Draw({14, 10}, [](QPainter& p) { p.drawPolygon(Triangle({1, 9}, {13, 9}, {13, 1})); });
}

QIcon FadeOut() {
    // FadeIn mirrored: 8 pixels high at x = 1, falling to nothing at x = 13.
    return Draw({14, 10}, [](QPainter& p) { p.drawPolygon(Triangle({1, 1}, {1, 9}, {13, 9})); });
}

QIcon Previous() {
    return Draw({12, 10}, [](QPainter& p) {
        p.drawRect(QRectF(1, 1, 2, 8));
        p.drawPolygon(Triangle({11, 1}, {11, 9}, {3, 5}));
    });
}

QIcon Next() {
    return Draw({12, 10}, [](QPainter& p) {
        // Previous mirrored in the 12-pixel width, x becoming 12 - x: the tip moves from 3 to 9,
        // where the bar begins.
        p.drawPolygon(Triangle({1, 1}, {1, 9}, {9, 5}));
        p.drawRect(QRectF(9, 1, 2, 8));
    });
}

QIcon ProgramIcon() {
    return Draw({32, 32}, [](QPainter& p) {
        p.setBrush(QColor(0x00, 0x40, 0x40));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setBrush(Qt::white);
        // An eighth note.
        p.drawEllipse(QRectF(8, 19, 9, 7));
        // The stem's right edge, x = 17, meets the right edge of the head (8 + 9), and the flag
        // starts at its top.
        p.drawRect(QRectF(15, 7, 2, 15));
        QPainterPath flag;
        flag.moveTo(17, 7);
        flag.cubicTo(21, 9, 24, 12, 22, 17);
        flag.cubicTo(21, 13, 19, 12, 17, 12);
        flag.closeSubpath();
        p.drawPath(flag);
    });
}

} // namespace ButtonPictures
