#pragma once

#include "common/services/Waiter.h"

// Runs the events of the calling thread while it waits and sleeps in between: it wakes for the
// next event or the due time, never to poll.
class EventLoopWaiter final : public Waiter {
public:
    explicit EventLoopWaiter(const Clock& clock);

    [[nodiscard]] const Clock& Time() const override { return m_clock; }

protected:
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, quint32 dueMs) override;
    void RunFor(const std::function<bool()>& done) override;

private:
    const Clock& m_clock;
};
