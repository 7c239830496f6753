// Draws the About window's background picture and saves it as PNG under the given name.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Draws six lines across the picture, one point every 4 pixels; each line swings 6 pixels wider
// than the one before and is shifted by a further 0.7 radians.
void DrawWaves(QPainter& p, int width, int height) {
    for (int wave = 0; wave < 6; ++wave) {
        QPainterPath path;
        const double amplitude = 10.0 + wave * 6.0;
        const double phase = wave * 0.7;
        for (int x = 0; x <= width; x += 4) {
            const double t = x / static_cast<double>(width);
            // The second sine is 0 at both edges and 1 in the middle, so the lines meet at 42% of
            // the height at the sides and swell in between, while the first runs through two
            // periods.
            const double y =
                height * 0.42 + amplitude * std::sin(2 * std::numbers::pi * (2.0 * t) + phase) *
                                    std::sin(std::numbers::pi * t);
            if (x == 0) {
                path.moveTo(x, y);
            } else {
                path.lineTo(x, y);
            }
        }
        // Over the six waves red rises from 48 to 148 and blue falls from 192 to 142, so both stay
        // within 0 to 255.
        p.setPen(QPen(QColor(0x30 + wave * 20, 0xA0, 0xC0 - wave * 10, 140), 1.5));
        p.drawPath(path);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_about_picture OUTPUT\n");
        return 2;
    }
    // Must come before QGuiApplication is built, since that loads the platform plugin; "offscreen"
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The same size as AboutBands gives the window; About::LoadPicture would stretch a picture of
    // any other size to fit.
    constexpr int kWidth = 520;
    constexpr int kHeight = 252;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0x06, 0x10, 0x28));
    sky.setColorAt(0.6, QColor(0x10, 0x30, 0x48));
    sky.setColorAt(1.0, QColor(0x02, 0x06, 0x10));
    p.fillRect(image.rect(), sky);
    DrawWaves(p, kWidth, kHeight);

    QFont title(QStringLiteral("DejaVu Serif"), 40, QFont::Bold);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0xF0, 0xD8, 0x80));
    p.drawText(QRect(0, 40, kWidth, 70), Qt::AlignCenter, QStringLiteral("Velmora'98"));
    QFont sub(QStringLiteral("DejaVu Sans"), 11);
    p.setFont(sub);
    p.setPen(QColor(0xC8, 0xE0, 0xF0));
    p.drawText(QRect(0, 112, kWidth, 24), Qt::AlignCenter,
               QStringLiteral("MP3 \u00B7 WAV \u00B7 AVI \u00B7 MPG \u00B7 MID \u00B7 MOD"));
    // Painting ends before the image is read for saving.
    p.end();
    // The format is named so that it does not depend on the output name's suffix. The exit code is
    // 1 when saving fails, 2 for wrong arguments.
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
