#pragma once

#include "common/services/Clock.h"

// A clock that moves only when the test (or the manual waiter) moves it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(quint32 start = 0)
        : m_now(start) {}
    [[nodiscard]] quint32 NowMs() const override { return m_now; }
    void Advance(quint32 ms) { m_now += ms; }
    void Set(quint32 now) { m_now = now; }

private:
    quint32 m_now;
};
