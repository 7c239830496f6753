/*
 * Turns volume units into linear amplitudes, and amplitudes into mpv's volume and balance filter.
 */
#include "player/core/media/OutputGain.h"

#include <algorithm>
#include <cmath>

namespace OutputGain {

double FromVolumeLevel(int level) {
    // dB = level / 100; amplitude = 10^(dB / 20).
    return std::pow(10.0, std::min(level, 0) / 2000.0);
}

double FromWaveOutVolume(quint16 volume) {
    return volume / 65535.0;
}

double ToMpvVolume(double gain) {
    // The cube root undoes mpv's cube: a gain of 0.125 gives 50, and (50 / 100)^3 is 0.125 again.
    return 100.0 * std::cbrt(std::clamp(gain, 0.0, 1.0));
}

QByteArray MpvBalanceFilter(double left, double right) {
    const double loudest = std::max(left, right);
    // Negated so that a NaN in loudest ends here too, as silence does, before the divisions.
    if (!(loudest > 0) || std::abs(left - right) <= 1e-3 * loudest) {
        return {};
    }
    return "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=" +
           QByteArray::number(left / loudest, 'f', 4) +
           "*c0|c1=" + QByteArray::number(right / loudest, 'f', 4) + "*c1]";
}

} // namespace OutputGain
