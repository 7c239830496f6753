/*
 * Takes requests to start programs or open addresses, writes them to the journal and reports
 * failure, so the calling code runs its path for a failed start.
 */
#pragma once

#include "Journal.h"
#include "common/services/ProcessStarter.h"

// Starts nothing; "start: <program> [<arguments>]" goes into the journal.
class RecordingProcessStarter final : public ProcessStarter {
public:
    explicit RecordingProcessStarter(Journal& journal)
        : m_journal(journal) {}
    [[nodiscard]] bool StartDetached(const QString& program,
                                     const QStringList& arguments) override {
        // Arguments are joined by spaces, so one argument "a b" and two arguments "a" and "b" give
        // the same entry.
        m_journal.add(
            QStringLiteral("start: %1 [%2]").arg(program, arguments.join(QLatin1Char(' '))));
        return false;
    }
    [[nodiscard]] QString FindExecutable(const QString&) override { return {}; }
    [[nodiscard]] bool OpenUrl(const QUrl& url) override {
        m_journal.add(QStringLiteral("open: %1").arg(url.toString()));
        return false;
    }

private:
    Journal& m_journal;
};
