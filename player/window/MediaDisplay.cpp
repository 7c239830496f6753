#include "player/window/MediaDisplay.h"

#include "player/core/media/MediaPlayer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

MediaDisplay::MediaDisplay(MediaPlayer& player, QWidget* parent)
    : QWidget(parent)
    , m_player(player) {
    setObjectName(QStringLiteral("AMov1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_player, &MediaPlayer::DisplayChanged, this, qOverload<>(&QWidget::update));
}

quintptr MediaDisplay::VideoWindow() {
    // Only X11 lets another library draw into a window of ours; elsewhere the sound plays alone.
    if (QGuiApplication::platformName() != u"xcb") {
        return 0;
    }
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    return static_cast<quintptr>(winId());
}

QColor MediaDisplay::ColorFromBgr(quint32 bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>(bgr >> 8 & 0xFFu),
                  static_cast<int>(bgr >> 16 & 0xFFu));
}

void MediaDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(m_player.DisplayBackColor()));
    const QString text = m_player.DisplayText();
    if (text.isEmpty()) {
        return;
    }
    painter.setPen(ColorFromBgr(m_player.DisplayForeColor()));
    // As large as fits: the times read from across the room, a reason still fits in full.
    const QRect area = rect().adjusted(4, 4, -4, -4);
    constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = painter.font();
    for (int pixels = std::max(8, area.height() / 3); pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(area, Flags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height()) {
            break;
        }
    }
    painter.setFont(font);
    painter.drawText(area, Flags, text);
}

void MediaDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DoubleClicked();
    }
}
