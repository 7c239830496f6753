/*
 * Each tick stamps the picture onto a working image that is never cleared in between, then
 * stretches the result, so older stamps drift outward until they leave the edges. Start must come
 * first for a fresh run, since it covers the old trail and rewinds the frame.
 */
#include "scanner/window/AboutAnimation.h"

#include <QPainter>

AboutAnimation::AboutAnimation(const QImage& picture, QSize client)
    : m_picture(picture.convertToFormat(QImage::Format_RGB32))
    , m_working(client, QImage::Format_RGB32)
    , m_path(ComputeAboutPath(picture.width(), picture.height(), client.width(), client.height())) {
    m_working.fill(Qt::black);
}

void AboutAnimation::Start() {
    QPainter painter(&m_working);
    painter.drawImage(m_working.rect(), m_picture);
    m_frame = 0;
}

void AboutAnimation::Tick() {
    QPainter painter(&m_working);
    const AboutPoint at = m_path[static_cast<std::size_t>(m_frame)];
    painter.drawImage(QPoint(at.x, at.y), m_picture);
    // The enlargement reads the picture it overwrites, so it reads a copy.
    const QImage drawn = m_working.copy();
    painter.drawImage(QRect(-20, -5, m_working.width() + 40, m_working.height() + 10), drawn);
    m_frame = (m_frame + 1) % kAboutPathPoints;
}
