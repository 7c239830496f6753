#pragma once

#include "scanner/window/AboutDialog.h"
#include "scanner/window/ScanDisplay.h"
#include "scanner/window/ScanProgress.h"
#include "scanner/window/ScanRunner.h"

#include "common/desktop/WaitCursor.h"
#include "common/services/CodePageSetting.h"
#include "common/services/TagSourceSetting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class CodePageMenu;
class TagSourceMenu;
class QCheckBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class MessageBoxes;
class ProcessStarter;
class SettingsStore;
class SystemTools;

// The scanner's main window: the line template, the two options, the RUN, ABOUT and OFF
// buttons and the progress bar of a run. The work lives in ScanRunner; this class wires it.
class MainDialog : public QWidget, private ScanDisplay {
    Q_OBJECT

public:
    static constexpr auto kTitle = "\"Dorvane 1998\" Linux Edition";

    // The code page of the tags is the suite's setting in `settings`.
    MainDialog(ScannerDialogs& dialogs, MessageBoxes& messages, ProcessStarter& starter,
               SystemTools& tools, SettingsStore& settings, QWidget* parent = nullptr);
    ~MainDialog() override;

    void ShowAbout();
    // Centred on the screen that holds the mouse pointer, as the window first appears.
    void CentreOnScreen();

    [[nodiscard]] bool UseQuotes() const { return m_useQuotes; }
    [[nodiscard]] bool AppendMode() const { return m_appendMode; }
    [[nodiscard]] const ScanRunner& Runner() const { return m_runner; }
    [[nodiscard]] const ScanProgress& Progress() const { return m_progress; }
    [[nodiscard]] AboutDialog* About() const { return m_about; }
    [[nodiscard]] QMenu* SystemMenu() const { return m_systemMenu; }
    [[nodiscard]] CodePageMenu* CodePages() const { return m_codePages; }
    [[nodiscard]] TagSourceMenu* TagSources() const { return m_tagSources; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Run();
    void PowerOff();
    [[nodiscard]] QPushButton* PictureButton(int id, const QString& text, const QString& picture);

    void ShowCaption(const QString& text) override;
    void RestoreCaption() override;
    void SetProgressMaximum(std::uint64_t total) override;
    void StepProgress() override;
    void ResetProgress() override;
    void BeginBusy() override;
    void EndBusy() override;

    MessageBoxes& m_messages;
    SystemTools& m_tools;
    CodePageSetting m_codePage;
    TagSourceSetting m_tagSource;
    ScanRunner m_runner;
    ScanProgress m_progress;
    bool m_useQuotes = false;
    bool m_appendMode = false;

    QLineEdit* m_template = nullptr;
    QCheckBox* m_quotesBox = nullptr;
    QCheckBox* m_appendBox = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QMenu* m_systemMenu = nullptr;
    CodePageMenu* m_codePages = nullptr;
    TagSourceMenu* m_tagSources = nullptr;
    QImage m_cool;
    QPointer<AboutDialog> m_about;
    QElapsedTimer m_sinceCaption;
    QElapsedTimer m_sincePaint;
    std::optional<WaitCursor> m_waitCursor;
};
