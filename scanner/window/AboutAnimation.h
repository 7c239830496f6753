#pragma once

#include "scanner/window/AboutPath.h"

#include <QImage>
#include <QSize>

// The about box's picture: SHOWTIME circles the centre while everything drawn before is
// enlarged a little on every tick, so that earlier copies trail outward.
class AboutAnimation {
public:
    AboutAnimation(const QImage& picture, QSize client);

    // SHOWTIME stretched over the whole picture, frame 0.
    void Start();
    // One step: SHOWTIME at its real size on the current point of the circle, then the whole
    // picture enlarged by 40 x 10 pixels about its centre; the frame moves on, 36 per turn.
    void Tick();

    [[nodiscard]] const QImage& Image() const { return m_working; }
    [[nodiscard]] int Frame() const { return m_frame; }
    [[nodiscard]] const AboutPath& Path() const { return m_path; }

private:
    QImage m_picture;
    QImage m_working;
    AboutPath m_path;
    int m_frame = 0;
};
