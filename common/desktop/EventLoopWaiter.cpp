#include "common/desktop/EventLoopWaiter.h"

#include "common/services/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

EventLoopWaiter::EventLoopWaiter(const Clock& clock)
    : m_clock(clock) {}

bool EventLoopWaiter::RunUntil(const std::function<bool()>& done, quint32 dueMs) {
    // A timer at the due time is the one event that ends a wait in which nothing else happens.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (done()) {
            return true;
        }
        const quint32 now = m_clock.NowMs();
        if (Clock::Reached(now, dueMs)) {
            return false;
        }
        wake.start(Clock::Between(now, dueMs));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void EventLoopWaiter::RunFor(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
