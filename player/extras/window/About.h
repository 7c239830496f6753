#pragma once

#include "player/extras/AboutBands.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;

// The player's About window: borderless, top-most, the picture "Data.dat" under a band
// animation, closed by a click anywhere on it or by Return, Enter, Escape or Space.
class About : public QWidget {
    Q_OBJECT

public:
    enum class Style { Oval, Scalloped };

    // `windows` are disabled while the About window is up; `mainWindow` is shown again after.
    About(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow, QString picturePath);

    // Shows the window in `style` and returns once it has been clicked away.
    void Run(Style style);

    // True from the click that closes the window; ends the band animation.
    [[nodiscard]] bool AboutClosed() const { return m_aboutClosed; }

    // Milliseconds per animation step: the bands move one pixel per step.
    static constexpr int kStepMs = 1;

Q_SIGNALS:
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupOval();
    void SetupScalloped();
    void FX();
    void Tick();
    void CloseAbout();
    void LoadPicture();

    QList<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_mainWindow;
    QString m_picturePath;
    QPixmap m_picture;
    // The picture with every pixel inverted: what shows inside a band.
    QPixmap m_inverse;
    QLabel* m_label1;
    QLabel* m_prog;
    QTimer m_timer;
    QElapsedTimer m_clock;
    AboutBands::Frame m_frame;
    bool m_aboutClosed = true;
};
