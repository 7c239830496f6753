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

    void showOval() override { shown(QStringLiteral("about: oval")); }
    void showScalloped() override { shown(QStringLiteral("about: scalloped")); }

private:
    void shown(const QString& entry) {
        m_journal.add(entry);
        if (whileShown) {
            whileShown();
        }
    }
    Journal& m_journal;
};
