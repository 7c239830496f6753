/*
 * Presents the player to the desktop's media controls over D-Bus. Property reads ask MprisControl
 * for a fresh state and keep no copy, so they follow the player without any update step. Writes
 * and methods go to the same control, with MprisValues converting between the player's units and
 * those of the bus.
 */
#include "player/desktop/MprisPlayerAdaptor.h"

#include "player/desktop/MprisControl.h"
#include "player/desktop/MprisValues.h"

#include <QDBusMessage>

#include <cmath>

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* service, MprisControl& control,
                                       QDBusConnection connection)
    : QDBusAbstractAdaptor(service)
    , m_control(control)
    , m_connection(std::move(connection)) {}

QString MprisPlayerAdaptor::PlaybackStatus() const {
    // One snapshot serves all three values, so the status is not worked out from a position and a
    // length taken at different moments.
    const MprisControl::State state = m_control.CurrentState();
    return MprisValues::PlaybackStatus(state.playState, state.position, state.track.length);
}

double MprisPlayerAdaptor::Rate() const {
    return m_control.CurrentState().rate;
}

void MprisPlayerAdaptor::SetRate(double rate) {
    // A rate of 0 means pause to the media controls; the rate bar cannot go below 1 %.
    if (!std::isfinite(rate) || rate <= 0) {
        return;
    }
    m_control.SetRate(std::clamp(rate, MinimumRate(), MaximumRate()));
}

QVariantMap MprisPlayerAdaptor::Metadata() const {
    return MprisValues::Metadata(m_control.CurrentState().track);
}

double MprisPlayerAdaptor::Volume() const {
    return MprisValues::VolumeFromBar(m_control.CurrentState().volumeBar);
}

void MprisPlayerAdaptor::SetVolume(double volume) {
    // The bar holds whole numbers, so a volume between two steps may read back slightly different.
    m_control.SetVolumeBar(MprisValues::BarFromVolume(volume));
}

qlonglong MprisPlayerAdaptor::Position() const {
    return MprisValues::Microseconds(m_control.CurrentState().position);
}

bool MprisPlayerAdaptor::CanSeek() const {
    return m_control.CurrentState().canSeek;
}

bool MprisPlayerAdaptor::CanGoNext() const {
    return m_control.CurrentState().canGoNext;
}

bool MprisPlayerAdaptor::CanGoPrevious() const {
    return m_control.CurrentState().canGoPrevious;
}

bool MprisPlayerAdaptor::CanPlay() const {
    return m_control.CurrentState().canPlay;
}

bool MprisPlayerAdaptor::CanPause() const {
    return m_control.CurrentState().canPause;
}

void MprisPlayerAdaptor::Next() {
    m_control.Next();
}

void MprisPlayerAdaptor::Previous() {
    m_control.Previous();
}

void MprisPlayerAdaptor::Pause() {
    m_control.Pause();
}

void MprisPlayerAdaptor::PlayPause() {
    m_control.PlayPause();
}

void MprisPlayerAdaptor::Stop() {
    m_control.Stop();
}

void MprisPlayerAdaptor::Play() {
    m_control.Play();
}

void MprisPlayerAdaptor::Seek(qlonglong offset) {
    // The offset is relative and already in microseconds, the unit the control takes.
    m_control.Seek(offset);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    // A request for a track no longer loaded, or past its end, is ignored, as the media
    // controls expect.
    const int index = m_control.CurrentState().track.index;
    // The caller's path is not parsed; it is compared with the path made for the loaded track. The
    // same index goes on to SetPosition, which checks the place itself.
    if (trackId == MprisValues::TrackId(index)) {
        (void)m_control.SetPosition(index, position);
    }
}

void MprisPlayerAdaptor::OpenUri(const QString& uri, const QDBusMessage& message) {
    const QString refusal = m_control.OpenUri(uri);
    if (!refusal.isEmpty()) {
        // Stops Qt from sending its automatic empty reply, so the caller gets just the error with
        // the reason. When the file was opened this is skipped and the normal reply goes out.
        message.setDelayedReply(true);
        (void)m_connection.send(message.createErrorReply(QDBusError::InvalidArgs, refusal));
    }
}
