/*
 * Folds a run of steps into the first one and a signed sum of the rest, resolved against the
 * playlist only in Target.
 */
#include "player/core/TrackSteps.h"

#include <algorithm>

qint32 TrackSteps::Next(qint32 current, int count) {
    return current < count - 1 ? current + 1 : 0;
}

qint32 TrackSteps::Previous(qint32 current, int count) {
    return current >= 1 ? std::min(current - 1, count - 1) : count - 1;
}

void TrackSteps::Add(int direction) {
    const int step = direction >= 0 ? 1 : -1;
    if (m_first == 0) {
        m_first = step;
    } else {
        m_rest += step;
    }
    ++m_count;
}

qint32 TrackSteps::Target(qint32 current, int count) const {
    if (m_first == 0) {
        return current;
    }
    const qint32 first = m_first > 0 ? Next(current, count) : Previous(current, count);
    // A C++ remainder can be negative, hence the added count: three Previous from 0 of 5 give (4 -
    // 2 + 5) % 5 = 2.
    const qint64 shifted = (first + m_rest % count + count) % count;
    return static_cast<qint32>(shifted);
}
