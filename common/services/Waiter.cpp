#include "common/services/Waiter.h"

#include "common/services/Clock.h"

bool Waiter::WaitUntil(const std::function<bool()>& done, quint32 dueMs) {
    if (m_ended) {
        return false;
    }
    const bool held = RunUntil([this, &done] { return m_ended || done(); }, dueMs);
    return held && !m_ended;
}

bool Waiter::WaitFor(const std::function<bool()>& done) {
    if (m_ended) {
        return false;
    }
    RunFor([this, &done] { return m_ended || done(); });
    return !m_ended;
}

bool Waiter::Pause(qint32 ms) {
    (void)WaitUntil([] { return false; }, Time().NowMs() + static_cast<quint32>(qMax(ms, 0)));
    return !m_ended;
}
