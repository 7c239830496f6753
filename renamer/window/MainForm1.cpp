/*
 * Runs the renamer's window: the user picks a drive, a directory and a template, and Label1_Click
 * turns them into a rename run over a list of files or a whole tree. The run calls back into the
 * window, FileDone for each result and GoOn between files, and the flags m_planning, m_treeRun and
 * m_closing decide what those calls do. With the preview on, a first pass only fills m_plan and a
 * second one applies it. Tree walks let events run, so SetBusy must bracket them. UndoLastRun
 * takes back a journalled run through UndoRun.
 */
#include "renamer/window/MainForm1.h"

#include "common/CommandLineText.h"
#include "common/PathText.h"
#include "common/TagPlaceholders.h"
#include "common/desktop/CodePageLabel.h"
#include "common/desktop/CodePageMenu.h"
#include "common/desktop/TagSourceMenu.h"
#include "common/desktop/WaitCursor.h"
#include "common/desktop/WhiteOnBlack.h"
#include "common/services/CodePageSetting.h"
#include "common/services/MessageBoxes.h"
#include "common/services/RenamePreview.h"
#include "renamer/core/RunReport.h"
#include "renamer/core/UndoCommand.h"
#include "renamer/window/DirListBox.h"
#include "renamer/window/FileListBox.h"
#include "renamer/window/PreviewText.h"
#include "renamer/window/Progress_Bar.h"
#include "renamer/window/StepProgressBar.h"
#include "renamer/window/Volumes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <climits>

namespace {

const QString kTitle = QStringLiteral("Quillet'98");
// Translated where shown: these exist before the translator is loaded.
const char* const kReady = QT_TRANSLATE_NOOP("MainForm1", "Status: Ready");
const char* const kScanning =
    QT_TRANSLATE_NOOP("MainForm1", "Status: Scanning subdirectories... PLEASE WAIT");
// BuildControls places the controls at absolute positions worked out for this size: the lower
// frame ends at 352, and the status bar starts at 360.
constexpr QSize kClientSize(540, 380);
// Without the preview, tree runs over more files than this ask before they start.
constexpr qint64 kAskAbove = 1000;

// 752616 as "752,616".
QString GroupedCount(qint64 count) {
    QString digits = QString::number(count);
    // Goes from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 at 4, then 1,234,567 at 1. Three digits or fewer skip the loop.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(','));
    }
    return digits;
}

// Joins the help lines from `first` to `last`, both included. The two calls, 0 to 2 and 3 to 4,
// split five lines over two boxes; an index past the table makes at() throw.
QString Legend(std::size_t first, std::size_t last) {
    QStringList lines;
    for (std::size_t i = first; i <= last; ++i) {
        lines.append(QString::fromStdString(common::Tr(common::kPlaceholderHelpTexts.at(i))));
    }
    return lines.join(QLatin1Char('\n'));
}

// With the scroll bar off, lines that outgrow `rect` are out of sight, so a longer legend needs a
// larger rectangle.
QPlainTextEdit* LegendBox(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* box = new QPlainTextEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setGeometry(rect);
    box->setPalette(WhiteOnBlackContents(box->palette()));
    return box;
}

// A flat button drawn as a label: it still takes clicks, the focus and the Alt key that & marks in
// its text.
QPushButton* ButtonLabel(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* label = new QPushButton(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFlat(true);
    label->setGeometry(rect);
    return label;
}

// The path in the file system's encoding, the form in which this window hands directories to the
// core.
std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

MainForm1::MainForm1(MessageBoxes& messages, RenamePreview& preview, SettingsStore& settings,
                     const Volumes& volumes, const QString& startPlace,
                     std::optional<quillet::JournalDirectory> journals, QWidget* parent)
    // A fixed frame with a close button only, above the other windows.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_messages(messages)
    , m_preview(preview)
    , m_codePage(settings)
    , m_tagSource(settings)
    , m_previewFirst(settings)
    , m_volumes(volumes.Mounted())
    , m_module({
          .yield = [] { QCoreApplication::processEvents(); },
          .stopped = [this] { return m_closing; },
      })
    , m_journals(std::move(journals)) {
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(kTitle);
    setFixedSize(kClientSize);
    BuildControls();

    const int w = kClientSize.width();
    const int h = kClientSize.height();
    // Neither cast is checked at run time, so the class name passed to CreateBar has to agree with
    // the type it is cast to.
    m_statusBar = static_cast<QStatusBar*>(
        CreateBar(this, QRect(0, h - 20, w, 20), QStringLiteral("WState")));
    // It covers the status bar, whose text is empty during a tree run: shown only then.
    m_progressBar = static_cast<StepProgressBar*>(
        CreateBar(this, QRect(0, h - 18, w, 17), QStringLiteral("Progress_Bar")));
    m_progressBar->hide();
    SetStatus(tr(kReady));

    const QString start = QDir(startPlace).absolutePath();
    // Empty when no listed volume holds the start directory; indexOf then gives -1 and the box
    // shows no drive.
    m_drive = VolumeOf(start);
    m_drive1->setCurrentIndex(static_cast<int>(m_volumes.indexOf(m_drive)));
    // SetPath emits no Changed, and the signals are connected further down, so the file list, the
    // remembered directory and the count are filled by hand here.
    m_dir1->SetPath(start);
    m_file1->SetPath(m_dir1->Path());
    m_driveDirs.insert(m_drive, m_dir1->Path());
    m_mp3Founded->setText(QString::number(m_file1->count()));

    // `activated` and `clicked` report the user's actions alone. Dir1_Change can therefore set the
    // drive box from code without calling Drive1_Change again.
    connect(m_drive1, &QComboBox::activated, this, &MainForm1::Drive1_Change);
    connect(m_dir1, &DirListBox::Changed, this, &MainForm1::Dir1_Change);
    connect(m_check1, &QCheckBox::clicked, this, &MainForm1::Check1_Click);
    connect(m_check2, &QCheckBox::clicked, this, &MainForm1::Check2_Click);
    connect(m_label1, &QPushButton::clicked, this, &MainForm1::Label1_Click);
    connect(m_label2, &QPushButton::clicked, this, &MainForm1::Label2_Click);

    m_contextMenu = new QMenu(this);
    m_undo = m_contextMenu->addAction(tr("Undo last rename run"), this, &MainForm1::UndoLastRun);
    m_undo->setObjectName(QStringLiteral("UndoLastRun"));
    m_previewAction = m_contextMenu->addAction(tr("Preview before renaming"));
    m_previewAction->setObjectName(QStringLiteral("PreviewFirst"));
    m_previewAction->setCheckable(true);
    // Set before `toggled` is connected, so that building the menu writes no setting.
    m_previewAction->setChecked(m_previewFirst.Read());
    connect(m_previewAction, &QAction::toggled, this,
            [this](bool on) { m_previewFirst.Write(on); });
    m_contextMenu->addSeparator();
    m_codePages = new CodePageMenu(m_contextMenu);
    m_contextMenu->addMenu(m_codePages);
    connect(m_codePages, &CodePageMenu::PageChosen, this,
            [this](common::CodePage page) { m_codePage.Write(page); });
    m_tagSources = new TagSourceMenu(m_contextMenu);
    m_contextMenu->addMenu(m_tagSources);
    connect(m_tagSources, &TagSourceMenu::SourceChosen, this,
            [this](common::TagSource source) { m_tagSource.Write(source); });
    // Needs m_codePages, so it comes after the menu is made. As a permanent widget it stays
    // visible beside the messages SetStatus shows.
    m_statusBar->addPermanentWidget(new CodePageLabel(settings, *m_codePages, this));
}

void MainForm1::BuildControls() {
    // White on black; the lists and the template box keep the desktop's own colours.
    setPalette(WhiteOnBlack(palette()));
    setAutoFillBackground(true);
    // The # selectors go by the object names given to the controls further down: a name changed
    // there loses its style here.
    setStyleSheet(QStringLiteral(
        "QGroupBox, QStatusBar { color: white; }"
        "QLabel#MP3Founded { background: white; color: black; border: 1px solid gray; }"
        "QPushButton#Label1, QPushButton#Label2 { background: transparent; color: rgb(0, 192, "
        "192); border: 1px solid rgb(0, 192, 192); font-family: Arial; font-size: 9pt; "
        "font-weight: bold; }"));

    m_drive1 = new QComboBox(this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->addItems(m_volumes);
    m_drive1->setGeometry(8, 8, 250, 24);

    m_dir1 = new DirListBox(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->setGeometry(8, 38, 250, 166);

    m_file1 = new FileListBox(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(266, 8, 266, 196);
    // Agrees with m_check1, which starts checked: the list can be selected from only while that
    // box is clear, the rule Check1_Click and SetBusy keep.
    m_file1->setEnabled(false);

    auto* frame1 = new QGroupBox(tr("Filename Format:"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(8, 210, 524, 142);

    m_text1 = new QLineEdit(
        QString::fromUtf8(common::kPlaceholderSignUtf8.data()) + QStringLiteral("1 - ") +
            QString::fromUtf8(common::kPlaceholderSignUtf8.data()) + QStringLiteral("2"),
        frame1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(10, 24, 290, 24);
    LegendBox(frame1, "Text2", Legend(0, 2), QRect(10, 56, 145, 60));
    LegendBox(frame1, "Text3", Legend(3, 4), QRect(160, 56, 140, 60));

    m_check1 = new QCheckBox(tr("Rename all files in this path"), frame1);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setChecked(true);
    m_check1->setGeometry(310, 20, 206, 22);
    m_check2 = new QCheckBox(tr("Recurse subdirectories"), frame1);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setGeometry(310, 44, 206, 22);
    // White captions; the marks keep the desktop's dark colour on their light boxes.
    for (QCheckBox* box : {m_check1, m_check2}) {
        QPalette caption; // sets the caption's colour alone; the rest comes from the window
        caption.setColor(QPalette::WindowText, Qt::white);
        box->setPalette(caption);
    }

    auto* frame2 = new QGroupBox(tr("MP3 Files founded:"), frame1);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(310, 72, 118, 60);
    m_mp3Founded = new QLabel(frame2);
    m_mp3Founded->setObjectName(QStringLiteral("MP3Founded"));
    m_mp3Founded->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_mp3Founded->setGeometry(8, 24, 102, 24);

    m_label1 = ButtonLabel(frame1, "Label1", tr("&Rename"), QRect(436, 78, 80, 24));
    m_label1->setToolTip(tr("Run Renamer..."));
    m_label2 = ButtonLabel(frame1, "Label2", tr("&About"), QRect(436, 108, 80, 24));
}

// The longest root that holds the path wins, as mounts nest: with / and /media/usb, the path
// /media/usb/a matches both and gives /media/usb. Comparing with a slash at the end keeps
// /media/usb2 out of /media/usb. Empty when no root matches.
QString MainForm1::VolumeOf(const QString& path) const {
    QString best;
    for (const auto& root : m_volumes) {
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if ((path == root || path.startsWith(prefix)) && root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}

void MainForm1::SetStatus(const QString& text) {
    if (text.isEmpty()) {
        m_statusBar->clearMessage();
    } else {
        m_statusBar->showMessage(text);
    }
}

// Called in pairs, true before a walk and false after it. The template box is not among the
// controls disabled, so its text can change while a tree run is under way.
void MainForm1::SetBusy(bool busy) {
    // While a walk lets events run, nothing may start another walk over the same state.
    m_busy = busy;
    if (busy) {
        // Taken before the loop below, since disabling the focused control moves the focus.
        m_focusBeforeBusy = focusWidget();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_drive1, m_dir1, m_check1, m_label1}) {
        control->setEnabled(!busy);
    }
    m_file1->setEnabled(!busy && !m_check1->isChecked());
    m_check2->setEnabled(!busy && m_check1->isChecked());
    // Disabling the focused control moved the focus on; unless the user has moved it since,
    // give it back to where they left it.
    if (busy) {
        m_focusWhileBusy = focusWidget();
    } else if (m_focusBeforeBusy != nullptr && m_focusBeforeBusy->isEnabled() &&
               focusWidget() == m_focusWhileBusy) {
        m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
    }
}

void MainForm1::Drive1_Change() {
    const QString root = m_drive1->currentText();
    if (root == m_drive) {
        return;
    }
    if (!QDir(root).isReadable()) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, kTitle,
                        tr("The drive %1 cannot be read.").arg(root));
        // Puts the box back on the drive still shown; m_drive and the lists have not changed yet.
        m_drive1->setCurrentIndex(static_cast<int>(m_volumes.indexOf(m_drive)));
        return;
    }
    m_drive = root;
    // Returns to the directory last shown on that drive, or to its root on the first visit.
    GoTo(m_driveDirs.value(root, root));
}

// DirListBox::SetPath is silent, so what Changed would have triggered is called directly.
void MainForm1::GoTo(const QString& path) {
    m_dir1->SetPath(path);
    Dir1_Change();
}

// Brings the rest of the window in line with the directory list. Moving up can leave a volume:
// from /media/usb to /media the drive becomes /, so box, m_drive and m_driveDirs are all set
// again. Without a matching volume they keep their values.
void MainForm1::Dir1_Change() {
    m_file1->SetPath(m_dir1->Path());
    const QString drive = VolumeOf(m_dir1->Path());
    if (!drive.isEmpty()) {
        m_drive = drive;
        m_drive1->setCurrentIndex(static_cast<int>(m_volumes.indexOf(drive)));
        m_driveDirs.insert(drive, m_dir1->Path());
    }
    RefreshCount();
}

// Recursion goes with renaming all files. m_check2 keeps its mark while disabled, which is why
// Label1_Click tests both boxes.
void MainForm1::Check1_Click() {
    const bool all = m_check1->isChecked();
    m_file1->setEnabled(!all);
    m_check2->setEnabled(all);
}

void MainForm1::Check2_Click() {
    RefreshCount();
}

// Without recursion the count is the length of the list. With it the whole tree is walked, and
// m_module's `yield` lets events in meanwhile, so the walk stands between SetBusy(true) and
// SetBusy(false).
void MainForm1::RefreshCount() {
    if (!m_check2->isChecked()) {
        m_mp3Founded->setText(QString::number(m_file1->count()));
        return;
    }
    const WaitCursor wait;
    SetStatus(tr(kScanning));
    SetBusy(true);
    const auto count = m_module.ScanTree(Bytes(m_dir1->Path()));
    SetBusy(false);
    m_mp3Founded->setText(QString::number(count));
    SetStatus(tr(kReady));
}

// Starts a run in three steps: checks whether there is anything to do and whether the user agrees,
// gathers the options, then runs directly or through the preview. Afterwards the list is read
// again, and files left alone are reported in one box.
void MainForm1::Label1_Click() {
    const bool tree = m_check1->isChecked() && m_check2->isChecked();
    const bool preview = m_previewFirst.Read();
    // With the preview on, this question is left out: PreviewThenRun asks for consent before it
    // renames anything.
    if (tree && !preview && !ConfirmTreeRun()) {
        return;
    }
    // An empty list ends here, with or without the hint. A tree run goes on, since its files may
    // lie further down.
    if (!tree && m_file1->count() == 0) {
        // A folder of artist folders: the files are a level further down.
        if (m_check1->isChecked() &&
            !QDir(m_file1->Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
            m_messages.Show(MessageBoxes::Icon::Information, kTitle,
                            tr("%1 holds no MP3 files directly. \"Recurse "
                               "subdirectories\" renames those of its subdirectories.")
                                .arg(m_file1->Path()));
        }
        return;
    }
    // `entries` is filled in below. FileDone changes widgets and m_leftAlone without a lock, so
    // more than one job would need its calls kept on the main thread. `templateText` reads the box
    // at the time it is called, not now.
    quillet::RenameOptions options{
        .entries = {},
        .recurse = false,
        .jobs = 1,
        .apply = true,
        .templateText = [this] { return m_text1->text().toUtf8().toStdString(); },
        // The setting is the suite's: another program may have changed it since the last run.
        .codePage = m_codePage.Read(),
        .tagSource = m_tagSource.Read(),
        .journals = m_journals,
    };
    // The label doubles as the store of the last count, so it must hold plain digits: "752,616"
    // would read back as 0.
    const qint64 fileTotal = m_mp3Founded->text().toLongLong();
    if (tree) {
        // Walked again: the tree may have changed since it was counted.
        options.entries = quillet::CountedTree{Bytes(m_dir1->Path()), fileTotal};
    } else {
        // With m_check1 clear and no row selected, this list is empty and the run has no files.
        options.entries = quillet::DirectoryFiles{Bytes(m_file1->Path()),
                                                  m_check1->isChecked() ? m_file1->Names()
                                                                        : m_file1->SelectedNames()};
    }
    // Both belong to one press of Rename: the choice to skip messages does not carry over to the
    // next run, nor do the lines collected for the details.
    m_quietOpenErrors = false;
    m_leftAlone.clear();
    std::optional<quillet::RunReport> report;
    if (preview) {
        report = PreviewThenRun(std::move(options), tree, tree ? m_dir1->Path() : m_file1->Path());
    } else {
        report = RunOver(std::move(options), tree, fileTotal);
        if (tree) {
            // The number the run itself met replaces the earlier count, which may be out of date.
            m_mp3Founded->setText(QString::number(report->Files()));
        }
    }
    // Read again even after a declined preview, as the directory may have changed in the meantime.
    m_file1->Refresh();
    // The user learns why files kept their names, as the command line tells it.
    if (report && report->LeftAlone() > 0 && !m_closing) {
        m_messages.ShowWithDetails(MessageBoxes::Icon::Information, kTitle,
                                   QString::fromStdString(report->Summary()),
                                   m_leftAlone.join(QLatin1Char('\n')));
    }
}

// Runs twice over the same options: with `apply` off, FileDone collects the results in m_plan;
// once the user confirms, the planned entries are run with `apply` on. Returns nothing, with no
// file renamed, when the window was closed, no file was found or the user declined.
std::optional<quillet::RunReport> MainForm1::PreviewThenRun(quillet::RenameOptions options,
                                                            bool tree, const QString& directory) {
    // The plan and its renames follow the template as it was when the user pressed Rename.
    options.templateText = [text = options.templateText()] { return text; };
    options.apply = false;
    m_plan = {};
    m_planning = true;
    // Passes a copy, since the second pass still needs the options; that one may move them.
    const auto planned = RunOver(options, tree, m_mp3Founded->text().toLongLong());
    // Must be off before the second pass, or FileDone would add its results to the plan instead of
    // reporting them.
    m_planning = false;
    if (m_closing || planned.Files() == 0) {
        return std::nullopt;
    }
    if (tree) {
        m_mp3Founded->setText(QString::number(planned.Files()));
    }
    const std::string top = common::WithTrailingSlash(Bytes(directory));
    if (!m_preview.Confirm(PreviewOf(m_plan, directory, top))) {
        return std::nullopt;
    }
    options.entries = m_plan.ToApply(top);
    options.apply = true;
    // The bar's maximum is the number of planned renames, not of files: of 10 files with 3 left
    // alone, the second pass counts up to 7.
    const auto applied = RunOver(std::move(options), tree, static_cast<qint64>(m_plan.Renames()));
    // The end summary tells the whole run: the files the preview showed left alone too.
    quillet::RunReport report;
    QStringList planLeftAlone;
    for (const auto& entry : m_plan.Entries()) {
        if (entry.result.outcome != quillet::FileOutcome::Renamed) {
            report.Add(entry.result);
            planLeftAlone.append(LeftAloneLine(entry.directory + entry.name, entry.result));
        }
    }
    // By now m_leftAlone holds what the second pass left alone. The plan's lines go in front: 3
    // from the plan and 1 from the renaming make 4, in the order they were found.
    m_leftAlone = planLeftAlone + m_leftAlone;
    report.Add(applied);
    return report;
}

// The one way into RenameRun for both passes and both kinds of run, with the window as its
// observer. The wait cursor goes when this returns, so it is gone before the preview or the
// summary appears. `barMaximum` matters to tree runs alone.
quillet::RunReport MainForm1::RunOver(quillet::RenameOptions options, bool tree,
                                      qint64 barMaximum) {
    const WaitCursor wait;
    if (tree) {
        return RenameTree(std::move(options), barMaximum);
    }
    return quillet::RenameRun(std::move(options), *this).Run();
}

// The settings are read on each opening, as another program may have changed them. When the
// preview setting differs, setChecked fires `toggled`, which writes back the value just read. The
// menu can also open during a tree run, hence the test of m_busy.
void MainForm1::contextMenuEvent(QContextMenuEvent* event) {
    m_undo->setEnabled(!m_busy && m_journals.has_value());
    m_previewAction->setChecked(m_previewFirst.Read());
    m_codePages->SetPage(m_codePage.Read());
    m_tagSources->SetSource(m_tagSource.Read());
    // popup() returns at once, so a walk that is letting events run is not held up until the menu
    // closes.
    m_contextMenu->popup(event->globalPos());
}

void MainForm1::UndoLastRun() {
    if (m_busy || !m_journals) {
        return;
    }
    const auto journal = m_journals->Last();
    if (!journal) {
        m_messages.Show(MessageBoxes::Icon::Information, kTitle,
                        tr("There is no rename run to undo."));
        return;
    }
    if (!m_messages.AskYesNo(MessageBoxes::Icon::Question, kTitle,
                             QString::fromStdString(quillet::UndoQuestion(*journal)))) {
        return;
    }
    quillet::UndoResult result;
    {
        // In a block of its own, so that the cursor is back to normal before the message boxes
        // below.
        const WaitCursor wait;
        // Reads the journal afresh under its lock, so the outcome can differ from what the
        // question said. It lets no events run, so SetBusy is not needed; a journal held by
        // another run is waited for up to 50 times 10 ms.
        result = quillet::UndoRun(journal->Path());
    }
    m_file1->Refresh();
    // With recursion on, the label keeps the tree's count, as a new one would mean walking the
    // whole tree.
    if (!m_check2->isChecked()) {
        m_mp3Founded->setText(QString::number(m_file1->count()));
    }
    // Tested before the summary: a busy result also has `opened` set, though UndoRun returned
    // before touching a file.
    if (result.busy) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, kTitle,
                        tr("That run is still renaming. Undo it when it has ended."));
        return;
    }
    m_messages.Show(quillet::UndoWentWell(result) ? MessageBoxes::Icon::Information
                                                  : MessageBoxes::Icon::Exclamation,
                    kTitle, QString::fromStdString(quillet::UndoSummary(result)));
}

bool MainForm1::ConfirmTreeRun() {
    // One click on a tree as big as a whole machine would rename all of it: ask first.
    const qint64 fileTotal = m_mp3Founded->text().toLongLong();
    // Up to 1000 files the first test settles it and no box appears; 1001 files bring the
    // question, with the count shown as 1,001.
    return fileTotal <= kAskAbove ||
           m_messages.AskYesNo(
               MessageBoxes::Icon::Question, kTitle,
               tr("Rename %1 MP3 files below %2 ?").arg(GroupedCount(fileTotal), m_dir1->Path()));
}

// Wraps a run in the state a tree needs: bar shown, controls disabled, m_treeRun set, and all of
// it taken back afterwards. The lower bound of 1 gives the bar a range even when the last count
// was 0.
quillet::RunReport MainForm1::RenameTree(quillet::RenameOptions options, qint64 barMaximum) {
    // The bar takes an int; a tree that big is counted on anyway.
    SetBarRange(m_progressBar, static_cast<int>(std::clamp<qint64>(barMaximum, 1, INT_MAX)), 1);
    m_progressBar->setValue(0);
    SetStatus({});
    m_progressBar->show();
    SetBusy(true);
    // From here FileDone moves the bar and GoOn lets events run and can stop the run. A run over a
    // list leaves it false and gets neither.
    m_treeRun = true;
    auto report = quillet::RenameRun(std::move(options), *this).Run();
    m_treeRun = false;
    SetBusy(false);
    m_progressBar->setValue(0);
    m_progressBar->hide();
    SetStatus(tr(kReady));
    return report;
}

void MainForm1::Label2_Click() {
    // One paragraph after the title line, so the box wraps the sentence as a whole.
    m_messages.Show(MessageBoxes::Icon::Information, tr("About Quillet"),
                    tr("Quillet v2.0 - Win32 API Edition\n\n"
                       "This tool will rename all or only the selected files in the selected "
                       "directory using the ID3 Tags (if present)."));
}

// Takes one file's result. While planning it goes into m_plan, whatever the outcome, and no box is
// shown; otherwise files not renamed are noted for the closing summary, and one that cannot be
// opened is reported at once.
void MainForm1::FileDone(const std::string& directory, const std::string& name,
                         const quillet::FileResult& result) {
    if (m_planning) {
        m_plan.Add(directory, name, result);
    } else if (result.outcome != quillet::FileOutcome::Renamed) {
        const QString path = ShownName(directory + name);
        m_leftAlone.append(LeftAloneLine(directory + name, result));
        // One box a file could be a hundred on a big tree: the user may skip the rest.
        if (result.outcome == quillet::FileOutcome::CannotOpen && !m_quietOpenErrors) {
            // The answer to the offer is kept: true silences the boxes for the rest of this run,
            // while the lines still go into m_leftAlone.
            m_quietOpenErrors =
                m_messages.ShowOffering(MessageBoxes::Icon::Critical, kTitle,
                                        tr("Error by opening the source file!\n") + path,
                                        tr("Skip the rest of such messages in this run"));
        }
    }
    // Outside the branches above, so the bar moves in the planning pass too.
    if (m_treeRun) {
        m_progressBar->StepIt();
    }
}

bool MainForm1::GoOn() {
    // The runs over a list go through without a pause.
    if (!m_treeRun) {
        return true;
    }
    // Painting, clicks and the close button get through here. closeEvent may set m_closing during
    // this call, so the flag is read after it.
    QCoreApplication::processEvents();
    return !m_closing;
}

void MainForm1::closeEvent(QCloseEvent* event) {
    // A walk in progress ends after the file it is working on; nothing is left half done.
    m_closing = m_busy;
    QWidget::closeEvent(event);
}
