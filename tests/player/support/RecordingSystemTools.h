#pragma once

#include "Journal.h"
#include "common/services/SystemTools.h"

// Switches nothing off, hides nothing and starts nothing: every request goes into the journal
// ("system: power off", "system: panels hidden", "system: start applet 1").
class RecordingSystemTools final : public SystemTools {
public:
    explicit RecordingSystemTools(Journal& journal)
        : m_journal(journal) {}

    // The reason a power-off is refused with; empty: it is accepted.
    QString refusal;
    // How many panel windows the desktop has.
    int panels = 1;
    // Whether a settings program is installed; the programs looked for are "a" and "b".
    bool appletsInstalled = true;

    void PowerOff(std::function<void(const QString& reason)> refused) override {
        m_journal.add(QStringLiteral("system: power off"));
        if (!refusal.isEmpty()) {
            refused(refusal);
        }
    }
    int SetPanelsVisible(bool visible) override {
        m_journal.add(visible ? QStringLiteral("system: panels shown")
                              : QStringLiteral("system: panels hidden"));
        return panels;
    }
    [[nodiscard]] AppletStart StartApplet(Applet applet) override {
        if (!appletsInstalled) {
            return {false, {}, {QStringLiteral("a"), QStringLiteral("b")}};
        }
        m_journal.add(QStringLiteral("system: start applet %1").arg(static_cast<int>(applet)));
        return {true, QStringLiteral("/usr/bin/a"), {QStringLiteral("a")}};
    }

private:
    Journal& m_journal;
};
