/*
 * Renders the text into a transparent pixmap and copies that on each paint. A null pixmap means
 * "draw again": changes of palette, font, enabled state or size set it, and the next paint
 * rebuilds it.
 */
#include "player/extras/window/StillLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

void StillLabel::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    // setText is not virtual, so a new text is noticed here by comparing it with the drawn one.
    if (m_picture.isNull() || m_pictureText != text()) {
        // Sized in device pixels: a 440 x 36 label at ratio 2 gets 880 x 72.
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        painter.setFont(font());
        style()->drawItemText(&painter, contentsRect(),
                              int(QStyle::visualAlignment(layoutDirection(), alignment())),
                              palette(), isEnabled(), text(), foregroundRole());
        m_pictureText = text();
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void StillLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::EnabledChange) {
        m_picture = QPixmap();
    }
    QLabel::changeEvent(event);
}

void StillLabel::resizeEvent(QResizeEvent* event) {
    m_picture = QPixmap();
    QLabel::resizeEvent(event);
}
