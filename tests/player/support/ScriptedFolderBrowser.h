/*
 * Writes the instruction of each folder dialog to the shared journal, then hands out the scripted
 * folders in order.
 */
#pragma once

#include "Journal.h"
#include "common/services/FolderBrowser.h"

#include <deque>

// The folder dialog answered from a script; nothing scripted is a cancel.
class ScriptedFolderBrowser final : public FolderBrowser {
public:
    explicit ScriptedFolderBrowser(Journal& journal)
        : m_journal(journal) {}
    // Each answer is used up by one opening, so a test that opens the dialog twice must supply
    // two.
    std::deque<QString> answers;

    [[nodiscard]] QString ChooseFolder(const QString& instruction) override {
        m_journal.add(QStringLiteral("dialog: folder \"%1\"").arg(instruction));
        if (answers.empty()) {
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    Journal& m_journal;
};
