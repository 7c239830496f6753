#pragma once

#include <QWidget>

class QSlider;
class QToolButton;

// The component's transport row: play/pause, stop and the position bar. It shows what it is
// given and reports what the user asks; the bar follows the times unless the user holds it.
class TransportBar final : public QWidget {
    Q_OBJECT

public:
    // The bar counts tenths of a second.
    static constexpr int kBarUnitsPerSecond = 10;

    explicit TransportBar(QWidget* parent);

    void SetRunning(bool running);
    void SetSeekable(bool seekable);
    void SetTimes(double position, double length);

    [[nodiscard]] QSlider* PositionBar() const { return m_position; }

Q_SIGNALS:
    void PlayPauseClicked();
    void StopClicked();
    void SeekRequested(double seconds);

private:
    QToolButton* m_playPause;
    QToolButton* m_stop;
    QSlider* m_position;
    // Set while the bar is moved to the player's time, which is no request of the user's.
    bool m_following = false;
};
