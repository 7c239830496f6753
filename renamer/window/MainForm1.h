#pragma once

#include "renamer/core/MainModule.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class DirListBox;
class FileListBox;
class MessageBoxes;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class StepProgressBar;
class Volumes;

// The renamer's one window. It wires the controls to the walk and runs of MainModule.
class MainForm1 : public QWidget {
    Q_OBJECT

public:
    // Starts in `startPlace`, on the volume that holds it.
    MainForm1(MessageBoxes& messages, const Volumes& volumes, const QString& startPlace,
              QWidget* parent = nullptr);

public Q_SLOTS:
    void Drive1_Change();
    void Dir1_Change();
    void Check1_Click();
    void Check2_Click();
    void Label1_Click();
    void Label2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void GoTo(const QString& path);
    void RefreshCount();
    [[nodiscard]] bool ConfirmTreeRun();
    void RenameTree();
    void SetStatus(const QString& text);
    void SetBusy(bool busy);
    void FileDone(const std::string& path, const quillet::FileResult& result);
    [[nodiscard]] QString VolumeOf(const QString& path) const;

    MessageBoxes& m_messages;
    QStringList m_volumes;
    QHash<QString, QString> m_driveDirs; // the last directory shown on each volume
    QString m_drive;
    quillet::MainModule m_module;
    bool m_busy = false;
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
};
