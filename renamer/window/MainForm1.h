#pragma once

#include "renamer/core/JournalDirectory.h"
#include "renamer/core/MainModule.h"
#include "renamer/core/RenameObserver.h"
#include "renamer/core/RenamePlan.h"
#include "renamer/core/RenameRun.h"
#include "renamer/window/PreviewSetting.h"

#include "common/services/CodePageSetting.h"
#include "common/services/TagSourceSetting.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class CodePageMenu;
class TagSourceMenu;
class DirListBox;
class FileListBox;
class MessageBoxes;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class RenamePreview;
class SettingsStore;
class StepProgressBar;
class Volumes;

// The renamer's one window. It wires the controls to the walk of MainModule and to the rename
// runs, whose progress it shows.
class MainForm1 : public QWidget, private quillet::RenameObserver {
    Q_OBJECT

public:
    // Starts in `startPlace`, on the volume that holds it. Each run that renames a file writes
    // an undo journal into `journals`; without it the runs keep none and nothing can be undone.
    // The code page of the tags is the suite's setting in `settings`. Unless the user turned it
    // off, each run shows its plan in `preview` first and renames only what the user saw.
    MainForm1(MessageBoxes& messages, RenamePreview& preview, SettingsStore& settings,
              const Volumes& volumes, const QString& startPlace,
              std::optional<quillet::JournalDirectory> journals = std::nullopt,
              QWidget* parent = nullptr);

    // The context menu: "Undo last rename run", "Preview before renaming" and the code page of
    // the tags.
    [[nodiscard]] QMenu* ContextMenu() const { return m_contextMenu; }

public Q_SLOTS:
    void Drive1_Change();
    void Dir1_Change();
    void Check1_Click();
    void Check2_Click();
    void Label1_Click();
    void Label2_Click();
    void UndoLastRun();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls();
    void GoTo(const QString& path);
    void RefreshCount();
    [[nodiscard]] bool ConfirmTreeRun();
    // A run over the tree with its bar going up to `barMaximum`, or over the list.
    [[nodiscard]] quillet::RunReport RunOver(quillet::RenameOptions options, bool tree,
                                             qint64 barMaximum);
    [[nodiscard]] quillet::RunReport RenameTree(quillet::RenameOptions options, qint64 barMaximum);
    // Plans the run of `options`, shows the plan and, once the user agrees, renames what it
    // showed. Nothing when the user cancelled or the window closed.
    [[nodiscard]] std::optional<quillet::RunReport>
    PreviewThenRun(quillet::RenameOptions options, bool tree, const QString& directory);
    void SetStatus(const QString& text);
    void SetBusy(bool busy);
    void FileDone(const std::string& directory, const std::string& name,
                  const quillet::FileResult& result) override;
    [[nodiscard]] bool GoOn() override;
    [[nodiscard]] QString VolumeOf(const QString& path) const;

    MessageBoxes& m_messages;
    RenamePreview& m_preview;
    CodePageSetting m_codePage;
    TagSourceSetting m_tagSource;
    PreviewSetting m_previewFirst;
    quillet::RenamePlan m_plan; // filled while a run plans
    bool m_planning = false;
    bool m_quietOpenErrors = false; // the user skipped the rest of them in this run
    QStringList m_leftAlone;        // "path: reason" of each file this run left alone
    QStringList m_volumes;
    QHash<QString, QString> m_driveDirs; // the last directory shown on each volume
    QString m_drive;
    quillet::MainModule m_module;
    std::optional<quillet::JournalDirectory> m_journals;
    bool m_busy = false;
    bool m_treeRun = false; // steps the bar and lets events run after each file
    bool m_closing = false;
    QPointer<QWidget> m_focusBeforeBusy;
    QPointer<QWidget> m_focusWhileBusy;

    QComboBox* m_drive1 = nullptr;
    DirListBox* m_dir1 = nullptr;
    FileListBox* m_file1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QLabel* m_mp3Founded = nullptr;
    QPushButton* m_label1 = nullptr;
    QPushButton* m_label2 = nullptr;
    QStatusBar* m_statusBar = nullptr;
    StepProgressBar* m_progressBar = nullptr;
    QMenu* m_contextMenu = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_previewAction = nullptr;
    CodePageMenu* m_codePages = nullptr;
    TagSourceMenu* m_tagSources = nullptr;
};
