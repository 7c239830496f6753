#include "player/extras/window/About.h"

#include "common/desktop/TopMost.h"
#include "player/extras/AboutShapes.h"
#include "player/extras/AboutTexts.h"
#include "player/extras/window/StillLabel.h"

#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// 50 frames a second: smooth enough for the bands, and light on the processor.
constexpr int kFrameMs = 20;

// [begin, end) and every edge of `spans` inside it, in order.
std::vector<int> Cuts(const std::vector<AboutBands::Span>& spans, int begin, int end) {
    std::vector<int> cuts = {begin, end};
    for (const auto& span : spans) {
        for (const int edge : {span.begin, span.end}) {
            if (edge > begin && edge < end) {
                cuts.push_back(edge);
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

bool Inside(const std::vector<AboutBands::Span>& spans, int point) {
    return std::any_of(spans.begin(), spans.end(), [point](const auto& span) {
        return span.begin <= point && point < span.end;
    });
}

QRegion BandRegion(const AboutBands::Frame& frame) {
    QRegion region;
    for (const auto& c : frame.columns) {
        region += QRect(c.begin, 0, c.end - c.begin, AboutBands::kHeight);
    }
    for (const auto& r : frame.rows) {
        region += QRect(0, r.begin, AboutBands::kWidth, r.end - r.begin);
    }
    return region;
}

} // namespace

About::About(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow, QString picturePath)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_windows(std::move(windows))
    , m_mainWindow(std::move(mainWindow))
    , m_picturePath(std::move(picturePath))
    , m_label1(new StillLabel(this))
    , m_prog(new StillLabel(this)) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Velmora'98"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus); // the keys that close it
    setFixedSize(AboutBands::kWidth, AboutBands::kHeight);

    m_label1->setObjectName(QStringLiteral("Label1"));
    m_prog->setObjectName(QStringLiteral("Prog"));
    for (QLabel* label : {m_label1, m_prog}) {
        // A click on a label is a click on the window.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAlignment(Qt::AlignCenter);
    }
    QPalette highlighted = m_label1->palette();
    highlighted.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    m_label1->setPalette(highlighted);
    QPalette white = m_prog->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_prog->setPalette(white);
    m_label1->setGeometry(40, 168, AboutBands::kWidth - 80, 36);

    m_timer.setInterval(kFrameMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &About::Tick);
}

void About::Run(Style style) {
    m_aboutClosed = false;
    for (const auto& window : m_windows) {
        if (window) {
            window->setEnabled(false);
        }
    }
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    if (style == Style::Oval) {
        SetupOval();
        LoadPicture();
        show();
    } else {
        LoadPicture();
        show();
        SetupScalloped();
    }
    activateWindow();
    setFocus();
    FX();
}

void About::SetupOval() {
    SetTopMost(*this, true);
    m_label1->setText(AboutTexts::OvalLabel());
    m_prog->setText(AboutTexts::Credit());
    m_prog->adjustSize();
    m_prog->move((width() - m_prog->width()) / 2, 206);
    setMask(QRegion(AboutShapes::Oval(), QRegion::Ellipse));
}

void About::SetupScalloped() {
    SetTopMost(*this, true);
    m_label1->setText(AboutTexts::ScallopedLabel());
    m_prog->clear();
    QRegion bites;
    for (const QRect& bite : AboutShapes::Bites()) {
        bites += QRegion(bite, QRegion::Ellipse);
    }
    setMask(QRegion(AboutShapes::Card()) - bites);
}

void About::LoadPicture() {
    // Without its picture the window still shows, black under the bands.
    if (!m_picture.load(m_picturePath)) {
        m_picture = QPixmap();
        m_inverse = QPixmap();
        return;
    }
    // Drawn piece by piece, the picture has to be the window's size already.
    if (m_picture.size() != size()) {
        m_picture = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage inverse = m_picture.toImage();
    inverse.invertPixels();
    m_inverse = QPixmap::fromImage(std::move(inverse));
}

void About::FX() {
    // A timer redraws the bands where they stand after the steps that the elapsed time
    // allows, so the window costs one small repaint per screen frame.
    m_frame = {};
    m_clock.start();
    m_timer.start();
    if (m_aboutClosed) {
        return;
    }
    QEventLoop loop;
    connect(this, &About::Closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void About::Tick() {
    AboutBands::Frame next = AboutBands::AfterSteps(m_clock.elapsed() / kStepMs);
    if (next == m_frame) {
        return;
    }
    update(BandRegion(m_frame) ^ BandRegion(next));
    m_frame = std::move(next);
}

void About::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& dirty : event->region()) {
        // One rectangle of the changed slivers at a time, cut where the bands begin and end:
        // each piece is then a plain copy from the picture or from its inverse. Drawn under a
        // clip of many slivers, Qt would send every line through its thread pool instead.
        painter.setClipRect(dirty);
        const std::vector<int> xs = Cuts(m_frame.columns, dirty.left(), dirty.right() + 1);
        const std::vector<int> ys = Cuts(m_frame.rows, dirty.top(), dirty.bottom() + 1);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const bool column = Inside(m_frame.columns, xs[i]);
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
                // Inverting twice restores a pixel, so where the bands cross they cancel out.
                const bool inverted = column != Inside(m_frame.rows, ys[j]);
                const QRect piece(QPoint(xs[i], ys[j]), QPoint(xs[i + 1] - 1, ys[j + 1] - 1));
                if (m_picture.isNull()) {
                    painter.fillRect(piece, inverted ? Qt::white : Qt::black);
                } else {
                    painter.drawPixmap(piece.topLeft(), inverted ? m_inverse : m_picture, piece);
                }
            }
        }
    }
}

void About::mousePressEvent(QMouseEvent* event) {
    event->accept();
    CloseAbout();
}

void About::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        event->accept();
        CloseAbout();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void About::CloseAbout() {
    if (m_aboutClosed) {
        return;
    }
    m_timer.stop();
    m_label1->clear();
    m_picture = QPixmap();
    m_inverse = QPixmap();
    hide();
    for (const auto& window : m_windows) {
        if (window) {
            window->setEnabled(true);
        }
    }
    if (m_mainWindow) {
        m_mainWindow->show();
    }
    m_aboutClosed = true;
    Q_EMIT Closed();
}
