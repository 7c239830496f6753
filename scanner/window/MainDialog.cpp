/*
 * Builds the scanner's window and lets ScanRunner drive it through the private ScanDisplay
 * interface. Run gathers the template, the two flags and the two stored settings into a
 * ScanSettings and calls RunScan, which returns when the run has ended; in between, the display
 * overrides change the caption, the bar and the cursor. The context menu is built once, in the
 * constructor, and its two submenus are brought up to date before it pops up.
 */
#include "scanner/window/MainDialog.h"

#include "scanner/core/TreeScan.h"
#include "scanner/window/AboutDialog.h"
#include "scanner/window/ButtonBitmap.h"
#include "scanner/window/ControlIds.h"
#include "scanner/window/Pictures.h"

#include "common/CommandLineText.h"
#include "common/TagPlaceholders.h"
#include "common/desktop/CodePageLabel.h"
#include "common/desktop/CodePageMenu.h"
#include "common/desktop/TagSourceMenu.h"
#include "common/desktop/WaitCursor.h"
#include "common/desktop/WhiteOnBlack.h"
#include "common/services/CodePageSetting.h"
#include "common/services/MessageBoxes.h"
#include "common/services/SystemTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The caption follows every directory and file, but painting it more often than a screen
// refreshes would cost a large run most of its time.
constexpr qint64 kCaptionIntervalMs = 15;
// Looked at only once a caption has passed its own interval, so the gap between two paints is 100
// ms or somewhat more.
constexpr qint64 kPaintIntervalMs = 100;

} // namespace

// The runner receives *this as its display while the window is still being built. Its constructor
// only stores the reference, so no override runs before the widgets exist.
MainDialog::MainDialog(ScannerDialogs& dialogs, MessageBoxes& messages, ProcessStarter& starter,
                       SystemTools& tools, SettingsStore& settings, QWidget* parent)
    : QWidget(parent)
    , m_messages(messages)
    , m_tools(tools)
    , m_codePage(settings)
    , m_tagSource(settings)
    , m_runner(dialogs, messages, starter, *this)
    , m_cool(Pictures::Load(u"COOL"_s)) {
    setObjectName(u"Dorvane"_s);
    setWindowTitle(QString::fromUtf8(kTitle));
    setWindowIcon(QIcon(QPixmap::fromImage(Pictures::Load(u"ICON"_s))));
    setPalette(WhiteOnBlack(palette()));
    setAutoFillBackground(true);

    auto* group = new QGroupBox(tr("Database Formatting:"), this);

    m_template = new QLineEdit(group);
    m_template->setObjectName(QString::number(ControlIds::kTemplate));
    m_template->setPalette(QApplication::palette(m_template)); // the system's colours
    m_template->setText(u"\u00A71 - \u00A72"_s);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(0);
    for (const auto help : common::kPlaceholderHelpTexts) {
        legend->addWidget(new QLabel(QString::fromStdString(common::Tr(help)), group));
    }

    auto* separator = new QFrame(group);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedWidth(3);

    m_appendBox = new QCheckBox(tr("Append database to file"), group);
    m_appendBox->setObjectName(QString::number(ControlIds::kAppendMode));
    connect(m_appendBox, &QCheckBox::clicked, this,
            [this](bool checked) { m_appendMode = checked; });

    m_quotesBox = new QCheckBox(tr("Use \" limitation"), group);
    m_quotesBox->setObjectName(QString::number(ControlIds::kUseQuotes));
    // m_useQuotes holds the truth and the box is set to match it. setChecked does not emit
    // clicked, so the handler cannot call itself again.
    connect(m_quotesBox, &QCheckBox::clicked, this, [this] {
        m_useQuotes = !m_useQuotes;
        m_quotesBox->setChecked(m_useQuotes);
    });

    QPushButton* run = PictureButton(ControlIds::kRun, tr("Run"), u"RUN"_s);
    QPushButton* about = PictureButton(ControlIds::kAbout, tr("About"), u"ABOUT"_s);
    QPushButton* off = PictureButton(ControlIds::kOff, tr("Off"), u"OFF"_s);
    connect(run, &QPushButton::clicked, this, &MainDialog::Run);
    connect(about, &QPushButton::clicked, this, &MainDialog::ShowAbout);
    connect(off, &QPushButton::clicked, this, &MainDialog::PowerOff);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(about);
    buttons->addWidget(off);
    auto* options = new QVBoxLayout;
    options->addWidget(m_appendBox);
    options->addWidget(m_quotesBox);
    options->addStretch();
    options->addLayout(buttons);

    auto* inner = new QGridLayout(group);
    inner->addWidget(m_template, 0, 0, 1, 3);
    inner->addLayout(legend, 1, 0);
    inner->addWidget(separator, 1, 1);
    inner->addLayout(options, 1, 2);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QString::number(ControlIds::kProgress));
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addWidget(m_progressBar);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    m_systemMenu = new QMenu(this);
    m_systemMenu->addAction(tr("Minimize"), this, &QWidget::showMinimized);
    m_systemMenu->addSeparator();
    m_systemMenu->addAction(tr("Close"), this, &QWidget::close);
    // The buttons need their numbers, icons and accessible names by now. The layout has moved them
    // under the group box, and findChild still reaches them because it searches below direct
    // children too.
    AddSystemMenuEntries(this, m_systemMenu);
    m_systemMenu->addSeparator();
    m_codePages = new CodePageMenu(m_systemMenu);
    m_systemMenu->addMenu(m_codePages);
    connect(m_codePages, &CodePageMenu::PageChosen, this,
            [this](common::CodePage page) { m_codePage.Write(page); });
    m_tagSources = new TagSourceMenu(m_systemMenu);
    m_systemMenu->addMenu(m_tagSources);
    connect(m_tagSources, &TagSourceMenu::SourceChosen, this,
            [this](common::TagSource source) { m_tagSource.Write(source); });
    // Index 2 is the place after the two check boxes and before the stretch, which keeps the label
    // at the top with them. It refers to m_codePages, so it can only be made once that menu
    // exists.
    options->insertWidget(2, new CodePageLabel(settings, *m_codePages, this, group));
}

MainDialog::~MainDialog() = default;

QPushButton* MainDialog::PictureButton(int id, const QString& text, const QString& picture) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::number(id));
    button->setAccessibleName(text);
    button->setToolTip(text);
    button->setFlat(true);
    button->setAutoDefault(false);
    // The size has to be fixed before the picture is set, because SetButtonBitmap stretches the
    // picture to the contents rectangle the button has at that moment.
    button->setFixedSize(64, 30);
    ensurePolished();
    (void)SetButtonBitmap(Pictures::Load(picture), button);
    return button;
}

void MainDialog::contextMenuEvent(QContextMenuEvent* event) {
    // The setting is the suite's: another program may have changed it meanwhile.
    m_codePages->SetPage(m_codePage.Read());
    m_tagSources->SetSource(m_tagSource.Read());
    m_systemMenu->popup(event->globalPos());
}

void MainDialog::Run() {
    m_progress.Attach(m_progressBar);
    m_progress.Reset();
    // Both stored settings are read again for each run, so a choice made since the last one
    // counts. The initializers must stay in the order in which ScanSettings declares its fields.
    const ScanSettings settings{
        .templateText = m_template->text(),
        .useQuotes = m_useQuotes,
        .appendMode = m_appendMode,
        .threads = TreeScan::DefaultThreads(),
        .codePage = m_codePage.Read(),
        .tagSource = m_tagSource.Read(),
    };
    if (!m_runner.RunScan(settings)) {
        m_messages.Show(MessageBoxes::Icon::Critical, u":-D"_s, tr("The Expected Error Occured"));
    }
}

// Sizes the window first, since the frame is centred by its size at that moment. With an available
// area of 1920 x 1040 at 0,0 and a frame of 400 x 300, the centre is 959,519 and the top-left
// corner becomes 760,370. A pointer outside the screens falls back to the primary one; without any
// screen the window stays where it is.
void MainDialog::CentreOnScreen() {
    adjustSize();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MainDialog::ShowAbout() {
    // The box has one owner: this window, as its parent. It deletes itself when closed, and
    // m_about only watches it.
    if (m_about != nullptr) {
        // A box that still exists but is hidden is shown again and its animation restarted; one
        // already on the screen only comes to the front.
        if (!m_about->isVisible()) {
            m_about->show();
            m_about->StartAboutAnimation();
        }
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    m_about = new AboutDialog(Pictures::Load(u"SHOWTIME"_s), m_cool, this);
    m_about->show();
    m_about->StartAboutAnimation();
}

void MainDialog::PowerOff() {
    // Asked once, No the default: every other program would lose its unsaved work to a slip.
    // The system may still refuse, and then the user hears why.
    if (!m_messages.AskYesNoDefaultNo(MessageBoxes::Icon::Question, QString::fromUtf8(kTitle),
                                      tr("Switch the computer off now? Programs that are still "
                                         "running will not be able to save their work."))) {
        return;
    }
    // The reason may arrive after the window is gone. The QPointer turns null when the window is
    // destroyed, so members are touched only after that check.
    m_tools.PowerOff([this, alive = QPointer<MainDialog>(this)](const QString& reason) {
        if (alive != nullptr) {
            m_messages.Show(MessageBoxes::Icon::Exclamation, tr("Error"), reason);
        }
    });
}

// Drops a caption that comes less than 15 ms after the last one shown; it is not kept for later.
// With captions every 20 ms each is shown, while the window is repainted at 0, 100 and 200 ms.
void MainDialog::ShowCaption(const QString& text) {
    if (m_sinceCaption.isValid() && m_sinceCaption.elapsed() < kCaptionIntervalMs) {
        return;
    }
    m_sinceCaption.start();
    setWindowTitle(text);
    // A run lets no events through, so nothing else paints what a closed dialog uncovered; a
    // whole window costs more than a caption, so it is painted less often.
    if (!m_sincePaint.isValid() || m_sincePaint.elapsed() >= kPaintIntervalMs) {
        m_sincePaint.start();
        repaint();
    }
}

// Invalid timers make the first caption of the next run appear and paint at once, however soon
// that run starts.
void MainDialog::RestoreCaption() {
    m_sinceCaption.invalidate();
    m_sincePaint.invalidate();
    setWindowTitle(QString::fromUtf8(kTitle));
}

void MainDialog::SetProgressMaximum(std::uint64_t total) {
    m_progress.SetMaximum(total);
}

void MainDialog::StepProgress() {
    m_progress.Step();
}

void MainDialog::ResetProgress() {
    m_progress.Reset();
}

// The cursor object lives from here to EndBusy. A second call replaces it instead of stacking
// another, and EndBusy without a cursor does nothing.
void MainDialog::BeginBusy() {
    m_waitCursor.emplace();
}

void MainDialog::EndBusy() {
    m_waitCursor.reset();
}
