#include "player/extras/window/About.h"

#include "common/desktop/TopMost.h"
#include "player/extras/AboutShapes.h"
#include "player/extras/AboutTexts.h"

#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// 50 frames a second: smooth enough for the bands, and light on the processor.
constexpr int kFrameMs = 20;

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
    , m_label1(new QLabel(this))
    , m_prog(new QLabel(this)) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Velmora'98"));
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    }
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
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull()) {
        painter.drawPixmap(rect(), m_picture);
    }
    // Inverting twice restores a pixel, so where the bands cross they cancel out.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const auto& c : m_frame.columns) {
        painter.fillRect(QRect(c.begin, 0, c.end - c.begin, height()), Qt::white);
    }
    for (const auto& r : m_frame.rows) {
        painter.fillRect(QRect(0, r.begin, width(), r.end - r.begin), Qt::white);
    }
}

void About::mousePressEvent(QMouseEvent* event) {
    event->accept();
    CloseAbout();
}

void About::CloseAbout() {
    if (m_aboutClosed) {
        return;
    }
    m_timer.stop();
    m_label1->clear();
    m_picture = QPixmap();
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
