#pragma once

#include "scanner/DesktopServices.h"
#include "scanner/ScanDisplay.h"
#include "scanner/ScannerDialogs.h"
#include "scanner/SystemTools.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Dialogs that answer from a script and remember every message they were asked to show.
class ScriptedDialogs : public ScannerDialogs {
public:
    struct Message {
        QString kind; // "warning", "critical" or "question"
        QString title;
        QString text;
    };

    std::optional<QString> saveAnswer; // nothing: the save dialog is cancelled
    QString directoryAnswer;           // empty: the folder dialog is cancelled
    bool questionAnswer = false;

    QStringList saveStarts;
    QList<bool> askedBeforeReplacing;
    int directoryAsks = 0;
    QList<Message> messages;

    std::optional<QString> SaveDatabaseName(const QString& current,
                                            bool askBeforeReplacing) override {
        saveStarts << current;
        askedBeforeReplacing << askBeforeReplacing;
        return saveAnswer;
    }
    QString ScanDirectory() override {
        ++directoryAsks;
        return directoryAnswer;
    }
    void Warning(const QString& title, const QString& text) override {
        messages.append({QStringLiteral("warning"), title, text});
    }
    void Critical(const QString& title, const QString& text) override {
        messages.append({QStringLiteral("critical"), title, text});
    }
    bool Question(const QString& title, const QString& text) override {
        messages.append({QStringLiteral("question"), title, text});
        return questionAnswer;
    }
};

// A desktop whose PATH holds what the test says, and that starts nothing.
class FakeDesktop : public DesktopServices {
public:
    QString viewerOnPath; // the path FindExecutable answers for notepad98.exe
    bool startSucceeds = true;

    QStringList started; // program followed by its arguments, joined by '|'
    QList<QUrl> opened;

    QString FindExecutable(const QString& name) override {
        return name == QStringLiteral("notepad98.exe") ? viewerOnPath : QString();
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        started << (QStringList{program} + arguments).join(u'|');
        return startSucceeds;
    }
    bool OpenUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
};

// Counts power-off requests; the machine stays on.
class FakeSystemTools : public SystemTools {
public:
    QString refusal;
    int powerOffs = 0;

    void PowerOff(std::function<void(const QString& reason)> refused) override {
        ++powerOffs;
        if (!refusal.isEmpty()) {
            refused(refusal);
        }
    }
};

// Records what a run shows.
class RecordingDisplay : public ScanDisplay {
public:
    QStringList captions;
    std::uint64_t maximum = 0;
    std::uint64_t steps = 0;
    int restored = 0;
    int resets = 0;
    int busy = 0; // BeginBusy minus EndBusy

    void ShowCaption(const QString& text) override { captions << text; }
    void RestoreCaption() override { ++restored; }
    void SetProgressMaximum(std::uint64_t total) override { maximum = total; }
    void StepProgress() override { ++steps; }
    void ResetProgress() override { ++resets; }
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
};
