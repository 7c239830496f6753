/*
 * A row of two buttons and a position slider that holds no playing state of its own. The owner
 * pushes state in through SetRunning, SetSeekable and SetTimes, and user actions go out as
 * signals, with seeks in seconds. Slider units are turned into seconds and back only here.
 */
#include "player/window/TransportBar.h"

#include "player/core/media/PlayTime.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {

QToolButton* Button(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                    const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(12, 12));
    button->setAutoRaise(true);
    // Reachable with Tab, but a mouse click does not take the keyboard focus from where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}

} // namespace

TransportBar::TransportBar(QWidget* parent)
    : QWidget(parent)
    , m_playPause(Button(this, "PlayPause", QStyle::SP_MediaPlay, QStringLiteral("Play")))
    , m_stop(Button(this, "StopTrack", QStyle::SP_MediaStop, QStringLiteral("Stop")))
    , m_position(new QSlider(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("Transport"));
    m_position->setObjectName(QStringLiteral("Position"));
    m_position->setAccessibleName(QStringLiteral("Position"));
    m_position->setToolTip(QStringLiteral("Position"));
    m_position->setFocusPolicy(Qt::TabFocus);
    // With no times given yet the bar is empty, and it stays disabled until SetSeekable(true).
    m_position->setRange(0, 0);
    m_position->setSingleStep(5 * kBarUnitsPerSecond);
    m_position->setPageStep(10 * kBarUnitsPerSecond);
    m_position->setEnabled(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 0, 2, 0);
    row->setSpacing(1);
    row->addWidget(m_playPause);
    row->addWidget(m_stop);
    row->addWidget(m_position, 1);
    for (QToolButton* button : {m_playPause, m_stop}) {
        button->setFixedSize(20, 18);
    }

    connect(m_playPause, &QToolButton::clicked, this, &TransportBar::PlayPauseClicked);
    connect(m_stop, &QToolButton::clicked, this, &TransportBar::StopClicked);
    // A drag seeks once, where it is let go; a click, a key or the accessibility bus at once.
    connect(m_position, &QSlider::sliderReleased, this,
            [this] { Q_EMIT SeekRequested(double(m_position->value()) / kBarUnitsPerSecond); });
    connect(m_position, &QSlider::valueChanged, this, [this](int value) {
        if (!m_following && !m_position->isSliderDown()) {
            Q_EMIT SeekRequested(double(value) / kBarUnitsPerSecond);
        }
    });
}

// The button names what a click will do, not the present state: while running it offers Pause.
void TransportBar::SetRunning(bool running) {
    const QString text = running ? QStringLiteral("Pause") : QStringLiteral("Play");
    m_playPause->setIcon(
        style()->standardIcon(running ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_playPause->setToolTip(text);
    m_playPause->setAccessibleName(text);
}

void TransportBar::SetSeekable(bool seekable) {
    m_position->setEnabled(seekable);
}

void TransportBar::SetTimes(double position, double length) {
    if (m_position->isSliderDown()) {
        return;
    }
    // NaN, infinite and negative times become 0, since they have no usable integer value. 12.34
    // seconds gives 123 units, which a seek would report as 12.3.
    const auto units = [](double seconds) {
        return std::isfinite(seconds) && seconds > 0
                   ? static_cast<int>(std::lround(seconds * kBarUnitsPerSecond))
                   : 0;
    };
    // The range goes first because setValue() clamps to it: under the initial 0 to 0 every
    // position would become 0. A shrinking range can itself move the value and fire valueChanged,
    // so the flag covers both calls.
    m_following = true;
    m_position->setRange(0, units(length));
    m_position->setValue(units(position));
    m_following = false;
    m_position->setAccessibleDescription(PlayTimeText(position, length));
}
