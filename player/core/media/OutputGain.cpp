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
    return 100.0 * std::cbrt(std::clamp(gain, 0.0, 1.0));
}

} // namespace OutputGain
