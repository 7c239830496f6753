/*
 * Wraps the derived class's event loops so that End stops them, and counts nested waits; Leave
 * runs the callbacks held back by AfterWaits when the count returns to 0.
 */
#include "common/services/Waiter.h"

#include "common/services/Clock.h"

bool Waiter::WaitUntil(const std::function<bool()>& done, quint32 dueMs) {
    if (m_ended) {
        return false;
    }
    ++m_depth;
    const bool held = RunUntil([this, &done] { return m_ended || done(); }, dueMs);
    Leave();
    // The predicate also comes true on End, so `held` alone would report an ended program as
    // success.
    return held && !m_ended;
}

bool Waiter::WaitFor(const std::function<bool()>& done) {
    if (m_ended) {
        return false;
    }
    ++m_depth;
    RunFor([this, &done] { return m_ended || done(); });
    Leave();
    return !m_ended;
}

bool Waiter::Pause(qint32 ms) {
    (void)WaitUntil([] { return false; }, Time().NowMs() + static_cast<quint32>(qMax(ms, 0)));
    return !m_ended;
}

void Waiter::AfterWaits(std::function<void()> then) {
    if (m_depth == 0) {
        then();
        return;
    }
    m_afterWaits.push_back(std::move(then));
}

void Waiter::Leave() {
    if (--m_depth > 0 || m_afterWaits.empty()) {
        return;
    }
    // Moved out first: a callback may wait itself, and an AfterWaits inside that wait would grow
    // the vector being looped over.
    const std::vector<std::function<void()>> due = std::move(m_afterWaits);
    m_afterWaits.clear();
    for (const std::function<void()>& then : due) {
        then();
    }
}
