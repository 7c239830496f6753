#pragma once

#include <QObject>

// The volume and rate bars' values, kept here and nowhere else: the bars show them and report
// the user's moves, the fades move the volume, the desktop's media controls read and set both.
// Each value stays inside its bar's range, and a change is announced only when it is one.
class PlaybackLevels : public QObject {
    Q_OBJECT

public:
    // The volume bar `VolumeH`: hundredths of a decibel below full.
    static constexpr int kVolumeMinimum = -4000;
    static constexpr int kVolumeMaximum = 0;
    // The rate bar `PlayrateH`: percent of the normal speed.
    static constexpr int kRateMinimum = 1;
    static constexpr int kRateMaximum = 200;

    explicit PlaybackLevels(QObject* parent = nullptr);

    [[nodiscard]] int Volume() const { return m_volume; }
    void SetVolume(int level);
    [[nodiscard]] int Rate() const { return m_rate; }
    void SetRate(int percent);

Q_SIGNALS:
    void VolumeChanged(int level);
    void RateChanged(int percent);

private:
    int m_volume = kVolumeMaximum;
    int m_rate = 100;
};
