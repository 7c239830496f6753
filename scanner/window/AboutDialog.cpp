/*
 * Lays out the about box and drives its animation. The constructor only prepares the timer;
 * StartAboutAnimation shows the first frame and sets it running. From then on each timeout
 * advances the animation and copies its image into the label, until closeEvent stops the timer.
 */
#include "scanner/window/AboutDialog.h"

#include "scanner/window/ButtonBitmap.h"
#include "scanner/window/ControlIds.h"

#include "common/desktop/WhiteOnBlack.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutDialog::AboutDialog(const QImage& showtime, const QImage& cool, QWidget* owner)
    : QDialog(owner)
    , m_animation(showtime, kPictureSize)
    , m_picture(new QLabel(this))
    , m_cool(new QPushButton(this)) {
    setObjectName(u"AboutDLG"_s);
    setWindowTitle(u"Dorvane"_s);
    // Closing destroys the dialog, so it must be created with new, and an owner's plain pointer to
    // it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window alone ends the program

    setPalette(WhiteOnBlack(palette()));
    setAutoFillBackground(true);

    m_picture->setObjectName(QString::number(ControlIds::kAboutPicture));
    m_picture->setFrameShape(QFrame::Panel);
    m_picture->setFrameShadow(QFrame::Sunken);
    m_picture->setAlignment(Qt::AlignCenter);
    // The frame takes its width from inside the label, so it is added on both sides to leave the
    // full 360 x 220 for the picture.
    m_picture->setFixedSize(kPictureSize +
                            QSize(2 * m_picture->frameWidth(), 2 * m_picture->frameWidth()));

    auto* text = new QLabel(u"Dorvane '98\n\nLinux Edition"_s, this);
    text->setAlignment(Qt::AlignCenter);

    m_cool->setObjectName(QString::number(ControlIds::kCool));
    m_cool->setAccessibleName(tr("This rules..."));
    m_cool->setToolTip(tr("This rules..."));
    m_cool->setFixedSize(86, 40);
    // Push buttons in a dialog are auto-default, so Enter would otherwise press this one and close
    // the box.
    m_cool->setAutoDefault(false);
    connect(m_cool, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(text);
    layout->addWidget(m_cool, 0, Qt::AlignHCenter);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ensurePolished();
    (void)SetButtonBitmap(cool, m_cool);

    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &AboutDialog::Tick);
}

void AboutDialog::StartAboutAnimation() {
    m_animation.Start();
    // Shows frame 0 at once instead of leaving the label empty until the first timeout.
    m_picture->setPixmap(QPixmap::fromImage(m_animation.Image()));
    m_timer.start();
}

void AboutDialog::StopAboutAnimation() {
    m_timer.stop();
}

void AboutDialog::Tick() {
    m_animation.Tick();
    m_picture->setPixmap(QPixmap::fromImage(m_animation.Image()));
}

void AboutDialog::closeEvent(QCloseEvent* event) {
    StopAboutAnimation();
    QDialog::closeEvent(event);
}
