#pragma once

#include <QtGlobal>

#include <functional>

class Clock;

// The player's nested waits: they let every pending event run, so other handlers can run
// inside a wait, and each wait reads the current state whenever it resumes.
class Waiter {
public:
    virtual ~Waiter() = default;

    // Returns true once `done` holds, false when the clock reaches `dueMs` first. `done` is read
    // before the first event and after every batch of events.
    [[nodiscard]] virtual bool WaitUntil(const std::function<bool()>& done, quint32 dueMs) = 0;
    // Waits until `done` holds, however long that takes.
    virtual void WaitFor(const std::function<bool()>& done) = 0;
    // Lets events run for `ms` milliseconds.
    void Pause(qint32 ms);

    [[nodiscard]] virtual const Clock& Time() const = 0;
};
