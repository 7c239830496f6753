#pragma once

#include <QByteArray>
#include <QtGlobal>

// Conversions between the player's volume units and the engines' gains.
namespace OutputGain {

// Volume level in hundredths of a decibel (0 full, -4000 is -40 dB) as a linear amplitude.
[[nodiscard]] double FromVolumeLevel(int level);
// A wave-out channel volume, 0..0xFFFF, as a linear amplitude.
[[nodiscard]] double FromWaveOutVolume(quint16 volume);
// mpv's volume property (0..100) that gives the amplitude: mpv applies (volume / 100)^3.
[[nodiscard]] double ToMpvVolume(double gain);

// mpv's audio filter that sets the two channels' balance, with the louder one at full; empty
// when they differ by less than a thousandth. It mixes every file to stereo.
[[nodiscard]] QByteArray MpvBalanceFilter(double left, double right);

} // namespace OutputGain
