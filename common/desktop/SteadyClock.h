#pragma once

#include "common/services/Clock.h"

#include <QElapsedTimer>

// The machine's monotonic clock, counted from the object's creation.
class SteadyClock final : public Clock {
public:
    SteadyClock() { m_start.start(); }
    [[nodiscard]] quint32 NowMs() const override {
        return static_cast<quint32>(static_cast<quint64>(m_start.elapsed()));
    }

private:
    QElapsedTimer m_start;
};
