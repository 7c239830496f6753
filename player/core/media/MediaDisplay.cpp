/*
 * Paints one centred text over a plain background, in the largest size that fits. The setters only
 * store values and ask for a repaint; the drawing happens in paintEvent. The static helpers turn
 * colour values and times into what the setters take.
 */
#include "player/core/media/MediaDisplay.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Without hours the minutes run past 59 instead of wrapping: 3700 seconds give "61:40".
QString Clock(qint64 seconds, bool withHours) {
    const qint64 s = seconds % 60;
    const qint64 m = seconds / 60 % 60;
    const qint64 h = seconds / 3600;
    if (withHours)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(s, 2, 10, QLatin1Char('0'));
}

// Drops the fraction; negative, infinite and NaN times count as 0, which also keeps the cast
// defined.
qint64 WholeSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(seconds) : 0;
}

} // namespace

MediaDisplay::MediaDisplay(QWidget* parent)
    : QWidget(parent) {
    // Qt need not clear the background first, as paintEvent fills the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MediaDisplay::setColors(const QColor& fore, const QColor& back) {
    m_fore = fore;
    m_back = back;
    update();
}

void MediaDisplay::setText(const QString& text) {
    // An unchanged text costs no repaint, however often it is set.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QColor MediaDisplay::ColorFromBgr(quint32 bgr) {
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>(bgr >> 8 & 0xFFu),
                  static_cast<int>(bgr >> 16 & 0xFFu));
}

QString MediaDisplay::PlayTimeText(double position, double length) {
    const qint64 total = WholeSeconds(length);
    // The length decides for both times, so they share one form: 65 of 3600 seconds reads "0:01:05
    // / 1:00:00".
    const bool withHours = total >= 3600;
    return Clock(WholeSeconds(position), withHours) + QStringLiteral(" / ") +
           Clock(total, withHours);
}

void MediaDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    if (m_text.isEmpty())
        return;
    painter.setPen(m_fore);
    // As large as fits: the times read from across the room, a reason still fits in full.
    const QRect area = rect().adjusted(4, 4, -4, -4);
    constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = painter.font();
    // Starts at a third of the height and shrinks pixel by pixel until the wrapped text fits; if
    // none does, it is drawn at 8 pixels.
    for (int pixels = std::max(8, area.height() / 3); pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(area, Flags, m_text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    painter.setFont(font);
    painter.drawText(area, Flags, m_text);
}

void MediaDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}
