#pragma once

#include <QLabel>
#include <QPixmap>

// A plain-text label that draws its text once and then only copies the picture of it. The
// About window's bands repaint what lies under its labels fifty times a second; laying out and
// shaping the text each time cost more than the rest of a frame.
class StillLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_picture;
    QString m_pictureText;
};
