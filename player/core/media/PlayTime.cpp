/*
 * Formats position and length as one clock text, the length deciding for both whether hours are
 * shown.
 */
#include "player/core/media/PlayTime.h"

#include <cmath>

namespace {

QString ClockText(qint64 seconds, bool withHours) {
    const qint64 s = seconds % 60;
    const qint64 m = seconds / 60 % 60;
    const qint64 h = seconds / 3600;
    if (withHours) {
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    }
    // Minutes run on past 59 here: position 3700 against length 3000 reads 61:40.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(s, 2, 10, QLatin1Char('0'));
}

qint64 WholeSeconds(double seconds) {
    // NaN and infinity must not reach the cast, which is undefined for them.
    return std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(seconds) : 0;
}

} // namespace

QString PlayTimeText(double position, double length) {
    const qint64 total = WholeSeconds(length);
    const bool withHours = total >= 3600;
    return ClockText(WholeSeconds(position), withHours) + QStringLiteral(" / ") +
           ClockText(total, withHours);
}
