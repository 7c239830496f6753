#pragma once

#include "Journal.h"
#include "player/core/AboutBoxes.h"

#include <functional>

// Returns at once, as if the user had clicked the About window away straight after it showed;
// `whileShown` runs in between, to look at the player while the box would be up.
class RecordingAboutBoxes final : public AboutBoxes {
public:
    explicit RecordingAboutBoxes(Journal& journal)
        : m_journal(journal) {}
    std::function<void()> whileShown;

    void ShowOval() override { Shown(QStringLiteral("about: oval")); }
    void ShowScalloped() override { Shown(QStringLiteral("about: scalloped")); }

private:
    void Shown(const QString& entry) {
        m_journal.add(entry);
        if (whileShown) {
            whileShown();
        }
    }
    Journal& m_journal;
};
