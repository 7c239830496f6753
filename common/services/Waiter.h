#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

class Clock;

// The player's nested waits: they let every pending event run, so other handlers can run
// inside a wait, and each wait reads the current state whenever it resumes.
// The end of the program is one event every wait hears: after `End`, the wait in progress and
// every later one return at once, and `Ended` tells the caller why.
class Waiter {
public:
    virtual ~Waiter() = default;

    // Returns true once `done` holds; false when the clock reaches `dueMs` first or the program
    // ends. `done` is read before the first event and after every batch of events.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, quint32 dueMs);
    // Waits until `done` holds, however long that takes; false when the program ends first.
    bool WaitFor(const std::function<bool()>& done);
    // Lets events run for `ms` milliseconds; false when the program ends meanwhile.
    bool Pause(qint32 ms);

    // The program ends: no wait waits any more.
    void End() { m_ended = true; }
    [[nodiscard]] bool Ended() const { return m_ended; }

    // Whether a wait is in progress (the caller runs inside its events).
    [[nodiscard]] bool Waiting() const { return m_depth > 0; }
    // `then` runs once the outermost wait in progress has returned, at once when none runs.
    // It runs on the waiting caller's stack: post from it rather than do the work there.
    void AfterWaits(std::function<void()> then);

    [[nodiscard]] virtual const Clock& Time() const = 0;

protected:
    // The two waits themselves, as above but without the end, which `done` already includes.
    [[nodiscard]] virtual bool RunUntil(const std::function<bool()>& done, quint32 dueMs) = 0;
    virtual void RunFor(const std::function<bool()>& done) = 0;

private:
    void Leave();

    bool m_ended = false;
    int m_depth = 0;
    std::vector<std::function<void()>> m_afterWaits;
};
