#pragma once

#include "Journal.h"
#include "common/services/FileDialogs.h"

#include <deque>

// File dialogs answered from a script: each opening takes the next answer and goes into the
// journal with its title; nothing scripted is a cancel.
class ScriptedFileDialogs final : public FileDialogs {
public:
    explicit ScriptedFileDialogs(Journal& journal)
        : m_journal(journal) {}
    std::deque<QStringList> answers;
    std::deque<Options> seen;

    [[nodiscard]] QStringList OpenFiles(const Options& options) override {
        return Next(QStringLiteral("open files"), options);
    }
    [[nodiscard]] QString OpenFile(const Options& options) override {
        return Next(QStringLiteral("open file"), options).value(0);
    }
    [[nodiscard]] QString SaveFile(const Options& options) override {
        return Next(QStringLiteral("save file"), options).value(0);
    }

private:
    QStringList Next(const QString& kind, const Options& options) {
        m_journal.add(QStringLiteral("dialog: %1 \"%2\"").arg(kind, options.title));
        seen.push_back(options);
        if (answers.empty()) {
            return {};
        }
        QStringList answer = answers.front();
        answers.pop_front();
        return answer;
    }
    Journal& m_journal;
};
