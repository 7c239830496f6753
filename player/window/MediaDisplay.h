#pragma once

#include <QColor>
#include <QWidget>

class MediaPlayer;

// The component's own display: elapsed and total time, or why a file does not play, in the
// display colours. Video, when a file has some, is drawn by the engine into this widget's
// native window.
class MediaDisplay final : public QWidget {
    Q_OBJECT

public:
    MediaDisplay(MediaPlayer& player, QWidget* parent);

    // The X window that video goes into, 0 where the platform has none to give.
    [[nodiscard]] quintptr VideoWindow();

    // 0x00BBGGRR, the colour value the player stores and sends.
    [[nodiscard]] static QColor ColorFromBgr(quint32 bgr);

Q_SIGNALS:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    MediaPlayer& m_player;
};
