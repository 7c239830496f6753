#pragma once

#include "Journal.h"
#include "common/services/MessageBoxes.h"

#include <deque>

// Message boxes that only go into the journal as "message: <icon> <title>: <text>" (a box that
// does not wait as "notice: ..."); questions
// ("question: ...", or "question, default No: ..." where No is the default button) take the
// next scripted answer, No when none is left.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(Journal& journal)
        : m_journal(journal) {}
    std::deque<bool> answers;

    void Show(Icon icon, const QString& title, const QString& text) override {
        m_journal.add(QStringLiteral("message: %1 %2: %3").arg(Name(icon), title, text));
    }
    void Notify(Icon icon, const QString& title, const QString& text) override {
        m_journal.add(QStringLiteral("notice: %1 %2: %3").arg(Name(icon), title, text));
    }
    [[nodiscard]] bool AskYesNo(Icon icon, const QString& title, const QString& text) override {
        m_journal.add(QStringLiteral("question: %1 %2: %3").arg(Name(icon), title, text));
        return NextAnswer();
    }
    [[nodiscard]] bool AskYesNoDefaultNo(Icon icon, const QString& title,
                                         const QString& text) override {
        m_journal.add(
            QStringLiteral("question, default No: %1 %2: %3").arg(Name(icon), title, text));
        return NextAnswer();
    }

private:
    bool NextAnswer() {
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    static QString Name(Icon icon) {
        static const char* const names[] = {"none", "information", "exclamation", "critical",
                                            "question"};
        return QLatin1StringView(names[static_cast<int>(icon)]);
    }
    Journal& m_journal;
};
