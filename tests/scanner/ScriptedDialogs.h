#pragma once

#include "scanner/ScannerDialogs.h"

#include <QList>
#include <QString>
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
