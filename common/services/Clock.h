#pragma once

#include <QtGlobal>

// A monotonic millisecond count that wraps like a tick counter. Differences and due times are
// taken modulo 2^32, so a wait that spans the wrap still ends on time.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual quint32 NowMs() const = 0;

    // Milliseconds from `earlier` to `later`, negative when `later` comes first; right for any
    // two instants less than 24 days apart.
    [[nodiscard]] static qint32 Between(quint32 earlier, quint32 later) {
        return static_cast<qint32>(later - earlier);
    }
    [[nodiscard]] static bool Reached(quint32 now, quint32 due) { return Between(due, now) >= 0; }
};
