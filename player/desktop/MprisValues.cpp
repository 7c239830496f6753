/*
 * Translates between the player's own units and those of the media controls, with no state of its
 * own. MprisService and PlayerMprisControl call it for the values they hand out; numbers outside
 * the expected range are clamped or become 0 instead of reaching the bus.
 */
#include "player/desktop/MprisValues.h"

#include "player/core/paths/PathBytes.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The play states of the media component.
constexpr int kRunning = 2;
constexpr int kStopped = 0;

} // namespace

double MprisValues::VolumeFromBar(int value) {
    const int clamped = std::clamp(value, kVolumeBarMinimum, kVolumeBarMaximum);
    // A bar at -1000 gives 3000 / 4000 = 0.75.
    return double(clamped - kVolumeBarMinimum) / double(kVolumeBarMaximum - kVolumeBarMinimum);
}

int MprisValues::BarFromVolume(double volume) {
    // std::clamp lets NaN through, and rounding it to an integer has no defined result, so it
    // counts as silence.
    if (std::isnan(volume)) {
        return kVolumeBarMinimum;
    }
    const double clamped = std::clamp(volume, 0.0, 1.0);
    return kVolumeBarMinimum +
           int(std::lround(clamped * double(kVolumeBarMaximum - kVolumeBarMinimum)));
}

QString MprisValues::PlaybackStatus(int playState, double position, double length) {
    if (playState == kRunning) {
        return u"Playing"_s;
    }
    // The component's stop keeps the position, so a later start goes on from there.
    const bool partWay = position > 0 && std::floor(position) < std::floor(length);
    // Whole seconds are compared, so a stop at 179.6 of 179.9 seconds is the end of the track and
    // reads "Stopped", while 60 of 179.9 reads "Paused". An unknown length of 0 also gives
    // "Stopped".
    return playState == kStopped && partWay ? u"Paused"_s : u"Stopped"_s;
}

QDBusObjectPath MprisValues::TrackId(int index) {
    // The MPRIS specification reserves this path for "no track".
    if (index < 0) {
        return QDBusObjectPath(u"/org/mpris/MediaPlayer2/TrackList/NoTrack"_s);
    }
    return QDBusObjectPath(u"/net/tarvish/Velmora/Track/%1"_s.arg(index));
}

qint64 MprisValues::Microseconds(double seconds) {
    // Written as a negation so that NaN fails it too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return 0;
    }
    return std::llround(seconds * 1e6);
}

QVariantMap MprisValues::Metadata(const Track& track) {
    QVariantMap map;
    map.insert(u"mpris:trackid"_s, QVariant::fromValue(TrackId(track.index)));
    // Without a track the map holds the id alone.
    if (track.index < 0) {
        return map;
    }
    map.insert(u"xesam:url"_s, QString::fromLatin1(FileUriFromPath(track.path)));
    map.insert(u"xesam:title"_s, track.title.isEmpty() ? track.displayName : track.title);
    if (!track.artist.isEmpty()) {
        // The artist is a list in MPRIS metadata, even for a single name.
        map.insert(u"xesam:artist"_s, QStringList{track.artist});
    }
    if (!track.album.isEmpty()) {
        map.insert(u"xesam:album"_s, track.album);
    }
    // A length not known yet is left out rather than told as 0.
    if (const qint64 length = Microseconds(track.length); length > 0) {
        map.insert(u"mpris:length"_s, length);
    }
    return map;
}
