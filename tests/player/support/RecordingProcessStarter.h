#pragma once

#include "Journal.h"
#include "player/core/ProcessStarter.h"

// Starts nothing; "start: <program> [<arguments>]" goes into the journal.
class RecordingProcessStarter final : public ProcessStarter {
public:
    explicit RecordingProcessStarter(Journal& journal)
        : m_journal(journal) {}
    bool startDetached(const QString& program, const QStringList& arguments) override {
        m_journal.add(
            QStringLiteral("start: %1 [%2]").arg(program, arguments.join(QLatin1Char(' '))));
        return false;
    }

private:
    Journal& m_journal;
};
