// Draws the scanner's pictures into PNG files: `dorvane_pictures DIR` (run offscreen). The
// committed pictures/*.png come from here; run it again after changing a picture.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kButton{43, 20};

// RGB32 carries no alpha, so whatever is not drawn over stays solid black.
QImage Canvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Leaves its font and pen set on the painter, so a caller that draws afterwards must choose its
// own pen. The size is in pixels, not points, which keeps the text independent of the screen's
// resolution.
void Caption(QPainter& p, const QRect& area, const QString& text, const QColor& colour) {
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, text);
}

void Frame(QPainter& p, QSize size, const QColor& colour) {
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel line on the outermost pixels: for 43 x 20 it runs
    // from 0.5 to 42.5 and from 0.5 to 19.5, so nothing is cut off at the edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
}

QImage Run() {
    QImage image = Canvas(kButton);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Frame(p, kButton, QColor(0x30, 0xd0, 0x60));
    QPainterPath play;
    play.moveTo(5, 5);
    play.lineTo(13, 10);
    play.lineTo(5, 15);
    play.closeSubpath();
    p.fillPath(play, QColor(0x30, 0xd0, 0x60));
    // The caption is centred in the 30 pixels right of the triangle, whose tip ends at x = 13.
    Caption(p, QRect(13, 0, 30, 20), u"RUN"_s, Qt::white);
    return image;
}

QImage About() {
    QImage image = Canvas(kButton);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Frame(p, kButton, QColor(0x40, 0x90, 0xff));
    p.fillRect(QRect(3, 15, 37, 2), QColor(0x40, 0x90, 0xff));
    Caption(p, QRect(0, -1, 43, 18), u"ABOUT"_s, Qt::white);
    return image;
}

QImage Off() {
    QImage image = Canvas(kButton);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Frame(p, kButton, QColor(0xff, 0x40, 0x30));
    QPen pen(QColor(0xff, 0x40, 0x30), 2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // Angles count in sixteenths of a degree, counter-clockwise from three o'clock. The arc runs
    // from 120 through 300 degrees to 60, leaving a gap at the top for the upright line through
    // the circle's centre at x = 21.5.
    p.drawArc(QRectF(15.5, 4.5, 12, 12), 120 * 16, 300 * 16);
    p.drawLine(QPointF(21.5, 3), QPointF(21.5, 10));
    return image;
}

QImage Cool() {
    QImage image = Canvas(kButton);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Frame(p, kButton, QColor(0xff, 0xd0, 0x20));
    p.setBrush(QColor(0xff, 0xd0, 0x20));
    // Without a pen the face and the glasses are plain fills; an outline would widen these
    // few-pixel shapes.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(3, 3, 14, 14));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(5, 7, 4, 3));
    p.drawRect(QRectF(11, 7, 4, 3));
    p.drawRect(QRectF(8, 7.5, 4, 1));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // From 200 to 340 degrees is the lower part of the ellipse, centred on 270, which makes the
    // smile.
    p.drawArc(QRectF(6, 8, 8, 6), 200 * 16, 140 * 16);
    Caption(p, QRect(17, 0, 26, 20), u"COOL"_s, Qt::white);
    return image;
}

QImage Showtime() {
    const QSize size(200, 125);
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(100, 62), 110);
    glow.setColorAt(0, QColor(0x60, 0x10, 0x90));
    glow.setColorAt(1, Qt::black);
    p.fillRect(image.rect(), glow);
    // Rays of a spotlight behind the word.
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees make a full turn. Each ray spans 0.08 radians to either
        // side and is 130 long, more than the roughly 118 from the centre to a corner, so its
        // outer edge falls outside the picture.
        const double a = i * M_PI / 8;
        QPainterPath ray;
        ray.moveTo(100, 62);
        ray.lineTo(100 + 130 * std::cos(a - 0.08), 62 + 130 * std::sin(a - 0.08));
        ray.lineTo(100 + 130 * std::cos(a + 0.08), 62 + 130 * std::sin(a + 0.08));
        ray.closeSubpath();
        p.fillPath(ray, QColor(0xff, 0xc0, 0x30, i % 2 == 0 ? 90 : 50));
    }
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(30);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath word;
    // As a path the word can take a gradient fill and an outline. Its baseline starts at the
    // origin, so the bounds of the drawn shape are needed to centre it.
    word.addText(0, 0, font, u"SHOWTIME"_s);
    const QRectF bounds = word.boundingRect();
    // Moves the path rather than the painter, so the gradient below keeps picture coordinates,
    // from y = 45 to y = 80 around the centre at 62.
    word.translate(100 - bounds.center().x(), 62 - bounds.center().y());
    QLinearGradient fill(0, 45, 0, 80);
    fill.setColorAt(0, QColor(0xff, 0xff, 0x90));
    fill.setColorAt(1, QColor(0xff, 0x60, 0x10));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(fill);
    p.drawPath(word);
    p.setPen(QPen(QColor(0x30, 0xd0, 0x60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 192, 117), 10, 10);
    p.end();
    // Eight bits a pixel, as the picture has always been.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

QImage Icon() {
    const QSize size(32, 32);
    // Unlike the other pictures, this one keeps an alpha channel, so the area around the drawing
    // stays transparent.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A note under a magnifying glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0xd0, 0x60));
    p.drawEllipse(QRectF(4, 17, 8, 6));
    p.drawRect(QRectF(10, 5, 2, 15));
    p.drawRect(QRectF(10, 5, 8, 3));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(13, 11, 12, 12));
    // The handle starts on the lens's ring: (23, 21) lies about 5.7 from the centre (19, 17),
    // whose radius is 6.
    p.drawLine(QPointF(23, 21), QPointF(29, 28));
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    // Must exist before any text is drawn. It also removes Qt's own options from argc and argv, so
    // `-platform offscreen DIR` still passes the count below.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: dorvane_pictures DIR\n", stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = Run().save(dir.filePath(u"run.png"_s));
    // The save stands before `&& ok`, so one failure does not skip the later pictures: if run.png
    // fails, the other five are still tried and the exit code is 1.
    ok = About().save(dir.filePath(u"about.png"_s)) && ok;
    ok = Off().save(dir.filePath(u"off.png"_s)) && ok;
    ok = Cool().save(dir.filePath(u"cool.png"_s)) && ok;
    ok = Showtime().save(dir.filePath(u"showtime.png"_s)) && ok;
    ok = Icon().save(dir.filePath(u"icon.png"_s)) && ok;
    return ok ? 0 : 1;
}
