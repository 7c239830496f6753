#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

class MediaPlayer;

// The component's own display: elapsed and total time, or why a file does not play, in the
// display colours. Video, when a file has some, is drawn by the engine into this widget's
// native window.
//
// The component says when its text changes for a load, a stop or a failure; the running time
// it does not push. While a file runs and the display is on the screen a slow tick reads it
// and repaints when the text has changed; paused, stopped or hidden, nothing ticks.
class MediaDisplay final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTickMs = 250;

    MediaDisplay(MediaPlayer& player, QWidget* parent);

    // 0x00BBGGRR, the colour value the player stores and sends.
    [[nodiscard]] static QColor ColorFromBgr(quint32 bgr);

    // The text drawn, as it stands after the last look at the component.
    [[nodiscard]] QString Shown() const { return m_shown; }
    // The track's name, shown above the time.
    void SetTitle(const QString& title);
    [[nodiscard]] QString Title() const { return m_title; }
    [[nodiscard]] bool Ticking() const { return m_tick.isActive(); }

Q_SIGNALS:
    void DoubleClicked();
    // The X window that video goes into: made when the display is first shown, when its
    // window exists for good, and announced again should the window system give it a new one.
    void VideoWindowChanged(quintptr window);
    // The times behind the text, each time the text or the state changes.
    void TimesChanged(double position, double length);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Reads the text and repaints if it changed; `moved`: the place may have changed besides
    // (a load, a stop, a seek), which the times report even when the text stays.
    void Refresh(bool moved);
    void FollowState();
    void Describe();

    MediaPlayer& m_player;
    QString m_shown;
    QString m_title;
    QTimer m_tick;
    quintptr m_videoWindow = 0;
};
