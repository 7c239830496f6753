#pragma once

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

// The player's state in the words of the desktop's media controls (MPRIS): the volume bar as
// 0.0-1.0, the play state as a PlaybackStatus, the loaded track as a Metadata map.
class MprisValues {
public:
    // The volume bar `VolumeH`: -4000 is the quietest level the player uses, 0 is full.
    static constexpr int kVolumeBarMinimum = -4000;
    static constexpr int kVolumeBarMaximum = 0;

    struct Track {
        int index = -1; // the playlist position; -1 for no track
        QString path{};
        QString artist{};
        QString title{};
        QString album{};
        QString displayName{}; // the title when the tag has none
        double length = 0;     // seconds; 0 when not known yet
    };

    // The bar's range mapped linearly onto 0.0-1.0 and back; volumes outside it are clamped.
    [[nodiscard]] static double VolumeFromBar(int value);
    [[nodiscard]] static int BarFromVolume(double volume);

    // "Playing", "Paused" (stopped part-way through a track) or "Stopped".
    [[nodiscard]] static QString PlaybackStatus(int playState, double position, double length);

    [[nodiscard]] static QDBusObjectPath TrackId(int index);
    [[nodiscard]] static QVariantMap Metadata(const Track& track);

    // Microseconds, as the media controls count time.
    [[nodiscard]] static qint64 Microseconds(double seconds);
};
