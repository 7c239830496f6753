#pragma once

#include "scanner/window/AboutAnimation.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

// The about box "Dorvane": the circling SHOWTIME picture, the about text and the COOL button
// that closes it. Modeless; it deletes itself when closed.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // The picture control's client size; the animation is laid out for it.
    static constexpr QSize kPictureSize{360, 220};
    static constexpr int kTickMs = 10;

    AboutDialog(const QImage& showtime, const QImage& cool, QWidget* owner);

    void StartAboutAnimation();
    void StopAboutAnimation();

    [[nodiscard]] const AboutAnimation& Animation() const { return m_animation; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Tick();

    AboutAnimation m_animation;
    QLabel* m_picture;
    QPushButton* m_cool;
    QTimer m_timer; // one tick per position of the circle
};
