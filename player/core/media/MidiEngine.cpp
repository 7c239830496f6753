/*
 * Plays a MIDI song from memory through FluidSynth and reports it in seconds of media time. A load
 * reads the file, parses its tempo map and builds a fresh player and audio driver, which renders
 * on its own thread; a 100 ms timer meanwhile turns the player's tick into position and end
 * signals. Settings, synth and sound font last as long as the engine, player and driver for one
 * run of a song. Results of a load come from the event loop, and a serial number drops those that
 * a later load or unload has overtaken.
 */
#include "player/core/media/MidiEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "player/core/media/FluidSynthLibrary.h"
#include "player/core/paths/PathOnDisk.h"

#include <algorithm>
#include <span>

#include <unistd.h>

namespace {

// The General MIDI sound fonts Debian installs; default-GM.sf2 is the system's chosen one.
const char* const SoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// MIDI files are small; anything far bigger is not one.
constexpr qint64 MaxSongBytes = 64 * 1024 * 1024;

// A null handler silences a level, so just panics and errors reach the log.
void RouteLogging(const FluidSynthLibrary& api) {
    const auto warn = [](int, const char* message, void*) { qWarning("FluidSynth: %s", message); };
    api.fluid_set_log_function(FLUID_PANIC, warn, nullptr);
    api.fluid_set_log_function(FLUID_ERR, warn, nullptr);
    api.fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    api.fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    api.fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

} // namespace

// Owns the FluidSynth objects. The driver and player stay null between songs, and the destructor
// deletes whichever is left, users before what they use: the synth goes after both, the settings
// last.
struct MidiEngine::Synth {
    const FluidSynthLibrary& api;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    bool soundFont = false;
    QByteArray deviceDriver; // the system's choice, before a fall-back to the file driver

    explicit Synth(const FluidSynthLibrary& library)
        : api(library) {
        settings = api.new_fluid_settings();
        char* name = nullptr;
        if (api.fluid_settings_dupstr(settings, "audio.driver", &name) == FLUID_OK &&
            name != nullptr) {
            deviceDriver = name;
        }
        // The string from fluid_settings_dupstr belongs to the caller; the QByteArray has its own
        // copy by now.
        api.fluid_free(name);
        // The file driver renders in real time and takes its file from the synth's settings.
        api.fluid_settings_setstr(settings, "audio.file.name", "/dev/null");
        api.fluid_settings_setstr(settings, "audio.file.type", "raw");
        synth = api.new_fluid_synth(settings);
        // The first font that exists and loads wins; one that fails to load just passes the turn
        // to the next.
        for (const char* font : SoundFonts) {
            if (QFileInfo::exists(QString::fromUtf8(font)) &&
                api.fluid_synth_sfload(synth, font, 1) != FLUID_FAILED) {
                soundFont = true;
                break;
            }
        }
    }
    ~Synth() {
        if (driver != nullptr) {
            api.delete_fluid_audio_driver(driver);
        }
        if (player != nullptr) {
            api.delete_fluid_player(player);
        }
        api.delete_fluid_synth(synth);
        api.delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

MidiEngine::MidiEngine(bool nullOutput, QObject* parent)
    : MediaEngine(parent)
    , m_api(FluidSynthLibrary::Get())
    , m_nullOutput(nullOutput) {
    // Without the library m_synth stays null, which the other methods test before they touch
    // FluidSynth.
    if (m_api != nullptr) {
        RouteLogging(*m_api);
        m_synth = std::make_unique<Synth>(*m_api);
    }
    // The synth has no events to observe: its state is read on this clock.
    m_clock.setInterval(100);
    connect(&m_clock, &QTimer::timeout, this, &MidiEngine::Tick);
}

MidiEngine::~MidiEngine() {
    // The audio thread reads the gains and m_synth through this object, so the driver must be gone
    // before the members are destroyed.
    StopPlayer();
}

// Neither Loaded nor Failed is raised inside this call: both are queued, so the caller can finish
// its own bookkeeping first. Unload() comes first, as it also moves the serial that the queued
// results are checked against.
void MidiEngine::Load(const QString& path) {
    Unload();
    if (PathOnDisk::TypeOf(path) == PathOnDisk::Type::Missing) {
        return FailLater(QCoreApplication::translate("MediaEngine", "File not found"));
    }
    if (m_synth == nullptr) {
        return FailLater(
            QCoreApplication::translate("MediaEngine", "The synthesizer could not start"));
    }
    if (!m_synth->soundFont) {
        return FailLater(
            QCoreApplication::translate("MediaEngine", "No General MIDI sound font is installed"));
    }
    // Opened by the entry's bytes; QFile only reads from the descriptor.
    QFile file;
    const int fd = PathOnDisk::OpenForReading(path);
    // Once the open succeeds the QFile owns the descriptor and closes it; until then it has to be
    // closed by hand.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return FailLater(
            QCoreApplication::translate("MediaEngine", "The file could not be opened"));
    }
    // A longer file is cut here, and Parse() refuses it if the cut falls inside a chunk's body. A
    // failed read leaves no bytes, which Parse() refuses too.
    m_song = file.read(MaxSongBytes);
    file.close();
    m_timeline = MidiTimeline::Parse(std::span(
        reinterpret_cast<const std::uint8_t*>(m_song.constData()), std::size_t(m_song.size())));
    if (!m_timeline) {
        m_song.clear();
        return FailLater(
            QCoreApplication::translate("MediaEngine", "Unknown or damaged file format"));
    }
    // The song is already sounding from here on, before Loaded is raised.
    StartPlayer();
    if (m_synth->player == nullptr) {
        return FailLater(
            QCoreApplication::translate("MediaEngine", "The synthesizer could not start"));
    }
    const int serial = m_loadSerial;
    QTimer::singleShot(0, this, [this, serial] {
        if (serial != m_loadSerial) {
            return;
        }
        // The clock starts only now, so no position or end signal can come ahead of Loaded.
        m_clock.start();
        Q_EMIT Loaded();
    });
}

void MidiEngine::Unload() {
    // Voids any Loaded or Failed still waiting in the event loop. The rate and the gains are kept
    // for the next song.
    ++m_loadSerial;
    m_clock.stop();
    StopPlayer();
    m_song.clear();
    m_timeline.reset();
    m_paused = false;
    m_ended = false;
}

void MidiEngine::Play() {
    if (m_synth == nullptr || m_synth->player == nullptr) {
        return;
    }
    if (m_ended) {
        // A finished player does not rewind; a fresh one starts from the top.
        StopPlayer();
        StartPlayer();
        // Tick() stopped the clock when the song ended.
        m_clock.start();
    } else if (m_paused) {
        m_api->fluid_player_play(m_synth->player);
        m_paused = false;
    }
}

void MidiEngine::Pause() {
    if (m_synth == nullptr || m_synth->player == nullptr || m_paused || m_ended) {
        return;
    }
    m_api->fluid_player_stop(m_synth->player);
    // The driver goes on rendering during a pause, so notes held at this moment would otherwise
    // sound on. Channel -1 means all channels.
    m_api->fluid_synth_all_sounds_off(m_synth->synth, -1);
    m_paused = true;
}

void MidiEngine::SetRate(double rate) {
    // Kept even with no song loaded, as StartPlayer() gives it to each new player. The internal
    // tempo type scales the song's own tempo: at 0.5 a 60-second song takes 120 seconds to play,
    // while Length() still says 60.
    m_rate = std::clamp(rate, 0.01, 100.0);
    if (m_synth != nullptr && m_synth->player != nullptr) {
        m_api->fluid_player_set_tempo(m_synth->player, FLUID_PLAYER_TEMPO_INTERNAL, m_rate);
    }
}

void MidiEngine::SetGains(double left, double right) {
    // The gains are atomic because Render() reads them on the audio thread; a change is heard from
    // the next rendered block.
    m_leftGain = static_cast<float>(left);
    m_rightGain = static_cast<float>(right);
}

double MidiEngine::Position() const {
    if (m_synth == nullptr || m_synth->player == nullptr || !m_timeline) {
        return 0;
    }
    if (m_ended) {
        return m_timeline->Length();
    }
    // The player's tick can run past the last event while notes ring out, so the result is capped
    // at the length.
    return std::min(m_timeline->SecondsAt(m_api->fluid_player_get_current_tick(m_synth->player)),
                    m_timeline->Length());
}

double MidiEngine::Length() const {
    return m_timeline ? m_timeline->Length() : 0;
}

// Needs a non-null m_synth and no player or driver left from before; both callers go through
// StopPlayer() first.
void MidiEngine::StartPlayer() {
    Synth& s = *m_synth;
    s.player = m_api->new_fluid_player(s.synth);
    if (s.player == nullptr) {
        return;
    }
    m_api->fluid_player_add_mem(s.player, m_song.constData(), std::size_t(m_song.size()));
    m_api->fluid_player_set_tempo(s.player, FLUID_PLAYER_TEMPO_INTERNAL, m_rate);
    if (!m_nullOutput && !s.deviceDriver.isEmpty()) {
        // Set again for every song, since an earlier fall-back leaves "file" in the shared
        // settings.
        m_api->fluid_settings_setstr(s.settings, "audio.driver", s.deviceDriver.constData());
        s.driver = m_api->new_fluid_audio_driver2(s.settings, &MidiEngine::Render, this);
    }
    if (s.driver == nullptr) {
        // No sound device (or none wanted): the song still runs its course, into /dev/null.
        m_api->fluid_settings_setstr(s.settings, "audio.driver", "file");
        // This driver renders the synth directly, without Render(), so the gains play no part
        // here.
        s.driver = m_api->new_fluid_audio_driver(s.settings, s.synth);
    }
    m_api->fluid_player_play(s.player);
    m_paused = false;
    m_ended = false;
}

// Can be called repeatedly: each pointer is cleared once its object is deleted.
void MidiEngine::StopPlayer() {
    if (m_synth == nullptr) {
        return;
    }
    Synth& s = *m_synth;
    // The driver goes first: it renders on its own thread and drives the player.
    if (s.driver != nullptr) {
        m_api->delete_fluid_audio_driver(s.driver);
        s.driver = nullptr;
    }
    if (s.player != nullptr) {
        m_api->delete_fluid_player(s.player);
        s.player = nullptr;
        // The synth outlives the player, so notes and controller settings of the old song would
        // otherwise carry over into the next.
        m_api->fluid_synth_system_reset(s.synth);
    }
}

// Raises Failed from the event loop, unless the serial has moved on. If load 1 fails and load 2
// begins before the event loop runs, the serial is 2 by then and the first failure is dropped.
void MidiEngine::FailLater(const QString& reason) {
    const int serial = m_loadSerial;
    QTimer::singleShot(0, this, [this, serial, reason] {
        if (serial == m_loadSerial) {
            Q_EMIT Failed(reason);
        }
    });
}

void MidiEngine::Tick() {
    if (m_synth == nullptr || m_synth->player == nullptr || !m_timeline) {
        return;
    }
    // The synth's player lingers for seconds after the last event to let notes ring out: the
    // song ends at its last tick, and the tails ring on regardless.
    const bool done =
        m_api->fluid_player_get_status(m_synth->player) == FLUID_PLAYER_DONE ||
        m_api->fluid_player_get_current_tick(m_synth->player) >= m_timeline->EndTick();
    // A player stopped by Pause() also reports itself as done, so a pause must not count as the
    // end.
    if (!m_paused && !m_ended && done) {
        m_ended = true;
        // Stopped before the signal, because a listener may call Play() or Load() from it and so
        // start the clock again.
        m_clock.stop();
        Q_EMIT Ended();
        return;
    }
    Q_EMIT PositionChanged();
}

// Called by the driver on its audio thread for each block, so it keeps to the synth and the atomic
// gains.
int MidiEngine::Render(void* engine, int frames, int fxCount, float* fx[], int outCount,
                       float* out[]) {
    auto* self = static_cast<MidiEngine*>(engine);
    fluid_synth_t* synth = self->m_synth->synth;
    int status = FLUID_OK;
    if (fxCount == 0 && outCount >= 2) {
        // Drivers other than JACK give no effect buffers: mix reverb and chorus into the dry pair.
        float* mix[4] = {out[0], out[1], out[0], out[1]};
        status = self->m_api->fluid_synth_process(synth, frames, 4, mix, outCount, out);
    } else {
        status = self->m_api->fluid_synth_process(synth, frames, fxCount, fx, outCount, out);
    }
    const float gains[2] = {self->m_leftGain, self->m_rightGain};
    for (int channel = 0; channel < outCount; ++channel) {
        // Even channels are left and odd ones right: with four outputs, 0 and 2 take the left
        // gain. Scaling comes after the mix, so reverb and chorus folded into the pair follow the
        // balance.
        const float gain = gains[channel % 2];
        if (gain != 1.0f) {
            std::for_each(out[channel], out[channel] + frames, [gain](float& v) { v *= gain; });
        }
    }
    return status;
}
