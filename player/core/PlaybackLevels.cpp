/*
 * Clamps and stores both levels, then signals real changes.
 */
#include "player/core/PlaybackLevels.h"

#include <algorithm>

PlaybackLevels::PlaybackLevels(QObject* parent)
    : QObject(parent) {}

void PlaybackLevels::SetVolume(int level) {
    level = std::clamp(level, kVolumeMinimum, kVolumeMaximum);
    // Compared after clamping, so -5000 at -4000 stays silent. Storing before the signal lets a
    // slot set the same value again without a loop.
    if (level == m_volume) {
        return;
    }
    m_volume = level;
    Q_EMIT VolumeChanged(level);
}

void PlaybackLevels::SetRate(int percent) {
    percent = std::clamp(percent, kRateMinimum, kRateMaximum);
    if (percent == m_rate) {
        return;
    }
    m_rate = percent;
    Q_EMIT RateChanged(percent);
}
