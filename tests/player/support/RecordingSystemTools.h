#pragma once

#include "Journal.h"
#include "common/desktop/SystemTools.h"

// Switches nothing off; "system: power off" goes into the journal.
class RecordingSystemTools final : public SystemTools {
public:
    explicit RecordingSystemTools(Journal& journal)
        : m_journal(journal) {}
    void PowerOff(std::function<void(const QString& reason)>) override {
        m_journal.add(QStringLiteral("system: power off"));
    }

private:
    Journal& m_journal;
};
