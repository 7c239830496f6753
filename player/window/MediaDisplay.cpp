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
    setObjectName(QStringLiteral("Display"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, [this] { Refresh(false); });
    connect(&m_player, &MediaPlayer::DisplayChanged, this, [this] {
        Refresh(true);
        update(); // a colour may have changed, which the text does not show
    });
    connect(&m_player, &MediaPlayer::StateChange, this, &MediaDisplay::FollowState);
    m_shown = m_player.DisplayText();
    setAccessibleName(QStringLiteral("Display"));
    Describe();
}

void MediaDisplay::Describe() {
    // What a screen reader reads: the name and the time as drawn.
    setAccessibleDescription(m_title.isEmpty() ? m_shown : m_title + u' ' + m_shown);
}

QColor MediaDisplay::ColorFromBgr(quint32 bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>(bgr >> 8 & 0xFFu),
                  static_cast<int>(bgr >> 16 & 0xFFu));
}

void MediaDisplay::Refresh(bool moved) {
    const QString text = m_player.DisplayText();
    if (text != m_shown) {
        m_shown = text;
        Describe();
        update();
    } else if (!moved) {
        return;
    }
    Q_EMIT TimesChanged(m_player.Position(), m_player.Length());
}

void MediaDisplay::SetTitle(const QString& title) {
    if (title == m_title) {
        return;
    }
    m_title = title;
    Describe();
    update();
}

void MediaDisplay::FollowState() {
    Refresh(true);
    if (m_player.PlayState() == MediaPlayer::Running && isVisible()) {
        m_tick.start();
    } else {
        m_tick.stop();
    }
}

bool MediaDisplay::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange && m_videoWindow != 0 &&
        internalWinId() != m_videoWindow) {
        m_videoWindow = internalWinId();
        Q_EMIT VideoWindowChanged(m_videoWindow);
    }
    return QWidget::event(event);
}

void MediaDisplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only X11 lets another library draw into a window of ours; elsewhere the sound plays
    // alone. A native window made before the main window is first shown is lost when Qt makes
    // that window again, so it is asked for only now.
    if (m_videoWindow == 0 && QGuiApplication::platformName() == u"xcb") {
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
        m_videoWindow = static_cast<quintptr>(winId());
        Q_EMIT VideoWindowChanged(m_videoWindow);
    }
    FollowState();
}

void MediaDisplay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_tick.stop();
}

void MediaDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(m_player.DisplayBackColor()));
    if (m_shown.isEmpty()) {
        return;
    }
    const QString text = m_title.isEmpty() ? m_shown : m_title + u'\n' + m_shown;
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
