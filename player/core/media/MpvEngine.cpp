#include "player/core/media/MpvEngine.h"

#include "player/core/media/MpvLibrary.h"
#include "player/core/media/MpvOptions.h"
#include "player/core/media/OutputGain.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/paths/PathOnDisk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Below a quarter of normal speed, tempo stretching has nothing left to stretch (mpv mutes
// there): the sound then slows and drops in pitch instead, like a tape.
constexpr double PitchCorrectionFloor = 0.25;

// How long Unload() waits for mpv to close the file before it lets the close finish later.
constexpr qint64 UnloadWaitMs = 250;

// More than any sound output holds: what a file's end waits for at most after mpv's.
constexpr double PlayOutLimitSeconds = 2.0;

enum Observed : quint64 { TimePos = 1, Duration, EofReached, CurrentAo };

QString ReasonFor(const MpvLibrary& api, int error, const QString& path) {
    if (PathOnDisk::TypeOf(path) == PathOnDisk::Type::Missing) {
        return QCoreApplication::translate("MediaEngine", "File not found");
    }
    switch (error) {
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QCoreApplication::translate("MediaEngine", "Unknown or damaged file format");
    case MPV_ERROR_LOADING_FAILED:
        return QCoreApplication::translate("MediaEngine", "The file could not be opened");
    case MPV_ERROR_NOTHING_TO_PLAY:
        return QCoreApplication::translate("MediaEngine", "No audio or video to play");
    case MPV_ERROR_AO_INIT_FAILED:
        return QCoreApplication::translate("MediaEngine", "No sound output");
    case MPV_ERROR_VO_INIT_FAILED:
        return QCoreApplication::translate("MediaEngine", "No video output");
    default:
        return QString::fromUtf8(api.mpv_error_string(error));
    }
}

} // namespace

// A copy of what an mpv event says: handling it may run a nested event loop that drains the
// queue again, and mpv reuses the event's memory on the next mpv_wait_event().
struct MpvEngine::Event {
    mpv_event_id id = MPV_EVENT_NONE;
    qint64 entry = 0;
    int endReason = 0;
    int error = 0;
    quint64 observed = 0;
    bool hasValue = false;
    double number = 0;
    QByteArray text;

    static Event From(const mpv_event& raw) {
        Event event;
        event.id = raw.event_id;
        if (raw.event_id == MPV_EVENT_START_FILE) {
            event.entry = static_cast<const mpv_event_start_file*>(raw.data)->playlist_entry_id;
        } else if (raw.event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(raw.data);
            event.entry = end->playlist_entry_id;
            event.endReason = end->reason;
            event.error = end->error;
        } else if (raw.event_id == MPV_EVENT_PROPERTY_CHANGE) {
            const auto* property = static_cast<const mpv_event_property*>(raw.data);
            event.observed = raw.reply_userdata;
            if (property->format == MPV_FORMAT_DOUBLE) {
                event.hasValue = true;
                event.number = *static_cast<const double*>(property->data);
            } else if (property->format == MPV_FORMAT_FLAG) {
                event.hasValue = true;
                event.number = *static_cast<const int*>(property->data);
            } else if (property->format == MPV_FORMAT_STRING) {
                event.text = *static_cast<const char* const*>(property->data);
            }
        }
        return event;
    }
};

MpvEngine::MpvEngine(bool nullOutput, quintptr videoWindow, QObject* parent)
    : MediaEngine(parent)
    , m_api(MpvLibrary::Get())
    , m_nullOutput(nullOutput) {
    if (m_api == nullptr) {
        return;
    }
    m_mpv = m_api->mpv_create();
    if (m_mpv == nullptr) {
        return;
    }
    // A refused option leaves mpv's own default in its place, which may be the very thing the
    // option was there to avoid: every refusal goes to the log.
    for (const auto& [name, value] : MpvOptions(nullOutput, videoWindow)) {
        const int status = m_api->mpv_set_option_string(m_mpv, name.constData(), value.constData());
        if (status < 0) {
            qWarning("libmpv refused the option %s=%s: %s", name.constData(), value.constData(),
                     m_api->mpv_error_string(status));
        }
    }
    if (m_api->mpv_initialize(m_mpv) < 0) {
        m_api->mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
        return;
    }
    m_playOut.setSingleShot(true);
    m_playOut.setTimerType(Qt::PreciseTimer);
    connect(&m_playOut, &QTimer::timeout, this, [this] {
        if (m_phase == Phase::PlayingOut) {
            EndReached();
        }
    });
    m_api->mpv_observe_property(m_mpv, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    m_api->mpv_observe_property(m_mpv, Duration, "duration", MPV_FORMAT_DOUBLE);
    m_api->mpv_observe_property(m_mpv, EofReached, "eof-reached", MPV_FORMAT_FLAG);
    if (!m_nullOutput) {
        m_api->mpv_observe_property(m_mpv, CurrentAo, "current-ao", MPV_FORMAT_STRING);
    }
    connect(this, &MpvEngine::Wakeup, this, &MpvEngine::DrainEvents, Qt::QueuedConnection);
    m_api->mpv_set_wakeup_callback(
        m_mpv, [](void* engine) { Q_EMIT static_cast<MpvEngine*>(engine)->Wakeup(); }, this);
}

MpvEngine::~MpvEngine() {
    if (m_mpv == nullptr) {
        return;
    }
    m_api->mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    m_api->mpv_terminate_destroy(m_mpv);
}

void MpvEngine::Load(const QString& path) {
    // No stop before the next file: a stop sends mpv idle, which closes the sound output, and
    // opening it again leaves seconds of silence between tracks. "loadfile replace" keeps the
    // output open; the old entry's end then arrives as an event of an entry no longer ours.
    Forget();
    m_path = path;
    m_phase = Phase::Loading;
    const int serial = m_loadSerial;
    const auto FailLater = [this, serial](const QString& reason) {
        QTimer::singleShot(0, this, [this, serial, reason] {
            if (serial == m_loadSerial && m_phase == Phase::Loading) {
                Fail(reason);
            }
        });
    };
    if (m_mpv == nullptr) {
        FailLater(QCoreApplication::translate("MediaEngine", "The playback engine did not start"));
        return;
    }
    if (m_outputMissing && !m_outputGivenUp) {
        // Set between files, as the change reopens the output and drops what it holds.
        m_outputGivenUp = true;
        SetProperty("ao", "null");
    }
    SetProperty("pause", "no");
    const QByteArray file = PathToBytes(path);
    const char* args[] = {"loadfile", file.constData(), "replace", nullptr};
    mpv_node result{};
    const int status = m_api->mpv_command_ret(m_mpv, args, &result);
    if (status < 0) {
        FailLater(ReasonFor(*m_api, status, path));
        return;
    }
    if (result.format == MPV_FORMAT_NODE_MAP) {
        const mpv_node_list* map = result.u.list;
        for (int i = 0; i < map->num; ++i) {
            if (qstrcmp(map->keys[i], "playlist_entry_id") == 0 &&
                map->values[i].format == MPV_FORMAT_INT64) {
                m_entry = map->values[i].u.int64;
            }
        }
    }
    m_api->mpv_free_node_contents(&result);
    m_entryStarted = false;
}

void MpvEngine::Forget() {
    ++m_loadSerial;
    m_playOut.stop();
    m_phase = Phase::Idle;
    m_position = 0;
    m_length = 0;
    m_entry = 0;
    m_entryStarted = false;
}

void MpvEngine::Unload() {
    const qint64 entry = m_entry;
    Forget();
    m_entry = entry;
    if (m_mpv == nullptr || m_entry == 0) {
        m_entry = 0;
        return;
    }
    Command({"stop"});
    // mpv's core announces a file's start before it takes our stop, so once stop has returned
    // an opened file shows in the queue as START_FILE; its END_FILE says it is closed again.
    // A local file closes within milliseconds; one on a stalled device may take seconds, and
    // the window must not freeze for it: after a short while its end arrives as an event of an
    // entry that is no longer ours.
    const QDeadlineTimer deadline(UnloadWaitMs);
    while (m_entry != 0) {
        const double wait = m_entryStarted ? deadline.remainingTime() / 1000.0 : 0.0;
        const mpv_event* event = m_api->mpv_wait_event(m_mpv, wait);
        if (event->event_id == MPV_EVENT_NONE) {
            if (!m_entryStarted || deadline.hasExpired()) {
                break;
            }
            continue;
        }
        Handle(Event::From(*event));
    }
    m_entry = 0;
    m_entryStarted = false;
}

void MpvEngine::Play() {
    if (m_phase == Phase::Ended) {
        Command({"seek", "0", "absolute"});
        m_position = 0;
        m_clock.SetPosition(0);
        m_phase = Phase::Playing;
    }
    if (m_phase == Phase::PlayingOut && !m_playOut.isActive()) {
        m_playOut.start(m_playOutLeftMs);
    }
    if (m_phase == Phase::Playing || m_phase == Phase::PlayingOut) {
        SetProperty("pause", "no");
        m_clock.SetRunning(true);
    }
}

void MpvEngine::Pause() {
    if (m_phase == Phase::PlayingOut && m_playOut.isActive()) {
        m_playOutLeftMs = std::max(0, m_playOut.remainingTime());
        m_playOut.stop();
    }
    if (m_phase == Phase::Playing || m_phase == Phase::PlayingOut) {
        SetProperty("pause", "yes");
        m_clock.SetRunning(false);
    }
}

void MpvEngine::SetRate(double rate) {
    if (m_mpv == nullptr) {
        return;
    }
    double speed = std::clamp(rate, 0.01, 100.0);
    // Given again at every load; mpv acts on each setting, changed or not.
    if (speed == m_speed) {
        return;
    }
    m_speed = speed;
    m_clock.SetSpeed(speed);
    m_api->mpv_set_property(m_mpv, "speed", MPV_FORMAT_DOUBLE, &speed);
    SetProperty("audio-pitch-correction", speed >= PitchCorrectionFloor ? "yes" : "no");
    if (m_phase == Phase::Playing && CanSeek()) {
        // The output and its filters still hold sound made at the old speed, and after a slow
        // one that is seconds long: the new speed starts at once from the place heard now.
        Command({"seek", QByteArray::number(m_position, 'f', 3).constData(), "absolute+exact"});
        m_clock.SetPosition(m_position);
    }
}

void MpvEngine::SetGains(double left, double right) {
    if (m_mpv == nullptr) {
        return;
    }
    const double loudest = std::max(left, right);
    double volume = OutputGain::ToMpvVolume(loudest);
    if (volume != m_volume) {
        m_volume = volume;
        m_api->mpv_set_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &volume);
    }
    const QByteArray filter = OutputGain::MpvBalanceFilter(left, right);
    if (filter != m_filter) {
        m_filter = filter;
        SetProperty("af", m_filter);
    }
}

bool MpvEngine::CanSeek() const {
    return (m_phase == Phase::Playing || m_phase == Phase::PlayingOut || m_phase == Phase::Ended) &&
           m_length > 0;
}

void MpvEngine::Seek(double seconds) {
    if (!CanSeek()) {
        return;
    }
    const double target = std::clamp(seconds, 0.0, m_length);
    Command({"seek", QByteArray::number(target, 'f', 3).constData(), "absolute+exact"});
    // The place only moves forward while playing; a seek is the one step back.
    m_position = target;
    m_clock.SetPosition(target);
    if (m_phase == Phase::Ended) {
        SetProperty("pause", "yes");
        m_clock.SetRunning(false);
    }
    m_playOut.stop();
    m_phase = Phase::Playing;
    Q_EMIT PositionChanged();
}

double MpvEngine::Position() const {
    return m_phase == Phase::Ended ? m_length : m_position;
}

void MpvEngine::KeepDraining() {
    // mpv calls Wakeup again only once a drain has emptied its queue, and a handler of ours may
    // run a loop of its own (the next load, a message box) while an outer drain waits for it to
    // return: that loop must empty the queue itself.
    QMetaObject::invokeMethod(this, &MpvEngine::DrainEvents, Qt::QueuedConnection);
}

void MpvEngine::DrainEvents() {
    while (m_mpv != nullptr) {
        const mpv_event* event = m_api->mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE) {
            break;
        }
        Handle(Event::From(*event));
    }
}

void MpvEngine::Handle(const Event& event) {
    switch (event.id) {
    case MPV_EVENT_START_FILE:
        if (event.entry == m_entry) {
            m_entryStarted = true;
        }
        break;
    case MPV_EVENT_FILE_LOADED:
        if (m_phase == Phase::Loading && m_entryStarted) {
            FileLoaded();
        }
        break;
    case MPV_EVENT_END_FILE:
        if (m_entry != 0 && event.entry == m_entry) {
            m_entry = 0;
            m_entryStarted = false;
            FileEnded(event.endReason, event.error);
        }
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        if (event.observed == CurrentAo) {
            OutputOpened(event.text);
            break;
        }
        if (m_phase != Phase::Playing || !event.hasValue) {
            break;
        }
        if (event.observed == TimePos) {
            if (m_length > 0 && event.number >= m_length) {
                // mpv's mark of a decoded end, which may come just before eof-reached: not a
                // place heard, as the output still holds the last of the sound.
                break;
            }
            // Around a change of speed mpv's estimate can step back, even below zero; playback
            // itself only goes forward.
            m_position = std::max(m_position, event.number);
            if (m_length > 0) {
                m_position = std::min(m_position, m_length);
            }
            Q_EMIT PositionChanged();
        } else if (event.observed == Duration && event.number > 0) {
            m_length = event.number;
        } else if (event.observed == EofReached && event.number != 0) {
            PlayOut();
        }
        break;
    default:
        break;
    }
}

void MpvEngine::OutputOpened(const QByteArray& output) {
    // libmpv falls back on its null output when every real one failed: files go on playing in
    // real time, in silence. Said once; and no more outputs are tried for the rest of the run,
    // as every try costs time and each sound library its complaints.
    if (output != "null" || m_outputMissing) {
        return;
    }
    m_outputMissing = true;
    KeepDraining();
    Q_EMIT SoundOutputMissing(QCoreApplication::translate(
        "MediaEngine", "no sound server is running and no sound card answered"));
}

void MpvEngine::PlayOut() {
    // mpv says the end is reached once the last samples are decoded, while its sound output
    // still holds the last few hundred milliseconds, and the next load would drop them. The end
    // is announced once they have been heard: the media time not yet shown as played, at the
    // present speed.
    // An output that says nothing of what it holds (the null one) is waited for by the clock.
    m_phase = Phase::PlayingOut;
    const double heard = std::min(m_position, m_clock.Position());
    const double left = std::clamp((m_length - heard) / m_speed, 0.0, PlayOutLimitSeconds);
    m_playOutLeftMs = static_cast<int>(std::lround(left * 1000));
    m_playOut.start(m_playOutLeftMs);
}

void MpvEngine::EndReached() {
    m_phase = Phase::Ended;
    KeepDraining();
    Q_EMIT Ended();
}

void MpvEngine::FileLoaded() {
    double duration = 0;
    if (m_api->mpv_get_property(m_mpv, "duration", MPV_FORMAT_DOUBLE, &duration) < 0 ||
        !(duration > 0)) {
        // A header without samples: playing it would "end" at once, over and over.
        Command({"stop"});
        Fail(QCoreApplication::translate("MediaEngine", "No audio or video to play"));
        return;
    }
    m_length = duration;
    m_position = 0;
    m_clock.SetPosition(0);
    m_clock.SetRunning(true);
    m_phase = Phase::Playing;
    KeepDraining();
    Q_EMIT Loaded();
}

void MpvEngine::FileEnded(int reason, int error) {
    m_playOut.stop();
    if ((m_phase == Phase::Playing || m_phase == Phase::PlayingOut) &&
        reason == MPV_END_FILE_REASON_EOF) {
        EndReached();
    } else if (m_phase == Phase::Loading || m_phase == Phase::Playing ||
               m_phase == Phase::PlayingOut) {
        if (reason == MPV_END_FILE_REASON_ERROR) {
            Fail(ReasonFor(*m_api, error, m_path));
        } else if (reason == MPV_END_FILE_REASON_REDIRECT) {
            Fail(QStringLiteral("A playlist, not a media file"));
        } else {
            Fail(QCoreApplication::translate("MediaEngine", "No audio or video to play"));
        }
    }
}

void MpvEngine::Fail(const QString& reason) {
    m_phase = Phase::Failed;
    m_position = 0;
    m_length = 0;
    KeepDraining();
    Q_EMIT Failed(reason);
}

void MpvEngine::Command(std::initializer_list<const char*> args) {
    std::vector<const char*> list(args);
    list.push_back(nullptr);
    m_api->mpv_command(m_mpv, list.data());
}

void MpvEngine::SetProperty(const char* name, const QByteArray& value) {
    m_api->mpv_set_property_string(m_mpv, name, value.constData());
}
