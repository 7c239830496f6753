#pragma once

#include <QtGlobal>

// Presses of Next and Previous in a row, taken together so that they load once and end where
// pressing them one after another would have ended.
class TrackSteps {
public:
    // The track buttons' rules: Next after the last entry goes to the first, Previous before
    // the first to the last; a current track past the end (after removals) steps to the first
    // (Next) or the last (Previous).
    [[nodiscard]] static qint32 Next(qint32 current, int count);
    [[nodiscard]] static qint32 Previous(qint32 current, int count);

    // +1 for Next, -1 for Previous.
    void Add(int direction);
    [[nodiscard]] bool Empty() const { return m_first == 0; }
    [[nodiscard]] qint64 Count() const { return m_count; }
    // Where the steps end from `current` in a playlist of `count` (at least 1) entries.
    [[nodiscard]] qint32 Target(qint32 current, int count) const;

private:
    // Only the first step can start outside the playlist; after it every step is one place on
    // or back, around the ends, so the rest add up.
    int m_first = 0;
    qint64 m_rest = 0;
    qint64 m_count = 0;
};
