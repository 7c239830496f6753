#pragma once

#include "ManualClock.h"
#include "common/services/Waiter.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>

// Waits in no time: each pass lets the pending events run, then
// calls `onPass` (where a test makes things happen); a timed wait that is still not done then moves
// the clock on by `stepMs`, never past its due time. A wait that nothing can end fails the test
// instead of hanging.
class ManualWaiter final : public Waiter {
public:
    explicit ManualWaiter(ManualClock& clock)
        : m_clock(clock) {}

    std::function<void()> onPass;
    quint32 stepMs = 10;
    int waits = 0;
    int passes = 0;

    [[nodiscard]] const Clock& Time() const override { return m_clock; }

protected:
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, quint32 dueMs) override {
        ++waits;
        for (;;) {
            if (done()) {
                return true;
            }
            if (Clock::Reached(m_clock.NowMs(), dueMs)) {
                return false;
            }
            Pass(false);
            if (done()) {
                return true;
            }
            const auto left = static_cast<quint32>(Clock::Between(m_clock.NowMs(), dueMs));
            m_clock.Advance(qMin(stepMs, left));
        }
    }

    void RunFor(const std::function<bool()>& done) override {
        ++waits;
        for (int pass = 0; !done(); ++pass) {
            if (pass == 1000) {
                qFatal("ManualWaiter: nothing ends this wait");
            }
            Pass(true);
        }
    }

private:
    // An untimed wait may wait for work on another thread, which reports back through an
    // event: its passes wait up to 10 ms for one. Timed waits only move the clock.
    void Pass(bool forWork) {
        ++passes;
        if (forWork) {
            QTimer wake;
            wake.setSingleShot(true);
            wake.start(10);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents();
        }
        if (onPass) {
            onPass();
        }
    }

    ManualClock& m_clock;
};
