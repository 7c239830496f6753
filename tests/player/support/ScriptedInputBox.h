#pragma once

#include "Journal.h"
#include "common/services/InputBox.h"

#include <deque>

// The input box answered from a script; a null text, or nothing scripted, is a cancel.
class ScriptedInputBox final : public InputBox {
public:
    explicit ScriptedInputBox(Journal& journal)
        : m_journal(journal) {}
    std::deque<QString> answers;

    [[nodiscard]] std::optional<QString> Ask(const QString& title, const QString& prompt,
                                             const QString& initial) override {
        m_journal.add(QStringLiteral("input: %1: %2 [%3]").arg(title, prompt, initial));
        if (answers.empty()) {
            return std::nullopt;
        }
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }

private:
    Journal& m_journal;
};
