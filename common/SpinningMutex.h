#pragma once

#include <pthread.h>

namespace common {

// A mutex for sections a few hundred nanoseconds long that many threads enter in turn: a thread
// that finds it held spins a while before it sleeps, so a hand-over costs no system call to put
// the waiter to sleep and none to wake it. A plain mutex makes every hand-over between busy
// threads a sleep and a wake. Meets the standard Lockable requirements.
class SpinningMutex {
public:
    SpinningMutex();
    SpinningMutex(const SpinningMutex&) = delete;
    SpinningMutex& operator=(const SpinningMutex&) = delete;
    ~SpinningMutex();

    void lock();
    void unlock();
    [[nodiscard]] bool try_lock();

private:
    pthread_mutex_t m_mutex;
};

} // namespace common
