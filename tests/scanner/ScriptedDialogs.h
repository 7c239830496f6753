#pragma once

#include "common/services/ScannerDialogs.h"

#include "common/services/MessageBoxes.h"

#include <QList>
#include <QString>
#include <optional>

// Dialogs and message boxes that answer from a script and remember every message they were
// asked to show.
class ScriptedDialogs : public ScannerDialogs, public MessageBoxes {
public:
    struct Message {
        QString kind; // "warning", "critical", "question" or "question, default No"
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
    void Show(Icon icon, const QString& title, const QString& text) override {
        messages.append(
            {icon == Icon::Critical ? QStringLiteral("critical") : QStringLiteral("warning"), title,
             text});
    }
    bool AskYesNo(Icon, const QString& title, const QString& text) override {
        messages.append({QStringLiteral("question"), title, text});
        return questionAnswer;
    }
    bool AskYesNoDefaultNo(Icon, const QString& title, const QString& text) override {
        messages.append({QStringLiteral("question, default No"), title, text});
        return questionAnswer;
    }
};
