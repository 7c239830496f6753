#include "common/services/Waiter.h"

#include "common/services/Clock.h"

void Waiter::Pause(qint32 ms) {
    (void)WaitUntil([] { return false; }, Time().NowMs() + static_cast<quint32>(qMax(ms, 0)));
}
