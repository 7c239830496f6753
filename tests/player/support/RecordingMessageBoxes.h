#pragma once

#include "Journal.h"
#include "player/core/MessageBoxes.h"

// Message boxes that only go into the journal as "message: <icon> <title>: <text>".
class RecordingMessageBoxes final : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(Journal& journal)
        : m_journal(journal) {}
    void show(Icon icon, const QString& title, const QString& text) override {
        static const char* const names[] = {"information", "exclamation", "critical"};
        m_journal.add(QStringLiteral("message: %1 %2: %3")
                          .arg(QLatin1StringView(names[static_cast<int>(icon)]), title, text));
    }

private:
    Journal& m_journal;
};
