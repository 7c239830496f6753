#include "common/SpinningMutex.h"

namespace common {

SpinningMutex::SpinningMutex() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // glibc's adaptive kind tries the lock a bounded number of times before it waits.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ADAPTIVE_NP);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

SpinningMutex::~SpinningMutex() {
    pthread_mutex_destroy(&m_mutex);
}

void SpinningMutex::lock() {
    pthread_mutex_lock(&m_mutex);
}

void SpinningMutex::unlock() {
    pthread_mutex_unlock(&m_mutex);
}

bool SpinningMutex::try_lock() {
    return pthread_mutex_trylock(&m_mutex) == 0;
}

} // namespace common
