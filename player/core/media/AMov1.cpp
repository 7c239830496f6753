#include "player/core/media/AMov1.h"

#include "player/core/media/FluidSynthLibrary.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/media/MidiEngine.h"
#include "player/core/media/MpvEngine.h"
#include "player/core/media/MpvLibrary.h"
#include "player/core/media/OutputGain.h"
#include "player/core/media/PlayTime.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/paths/PathOnDisk.h"

#include <QCoreApplication>

#include <clocale>
#include <cmath>

namespace {

bool NullOutputWanted() {
    const QByteArray value = qgetenv("VELMORA_NULL_OUTPUT");
    return !value.isEmpty() && value != "0";
}

} // namespace

AMov1::AMov1(QObject* parent)
    : MediaPlayer(parent)
    , m_nullOutput(NullOutputWanted()) {
    setObjectName(QStringLiteral("AMov1"));
    // libmpv refuses to run unless numbers are written with a '.'; QApplication has just set the
    // user's locale, so the component, made after it, sets this category back.
    std::setlocale(LC_NUMERIC, "C");
}

AMov1::~AMov1() {
    // No thread outlives the component: a preparation still under way is waited for.
    if (m_preparing.valid()) {
        m_preparing.wait();
    }
    // The engines go first: mpv may be drawing into the video window.
    m_engine = nullptr;
    m_mpv.reset();
    m_midi.reset();
}

void AMov1::SetVideoWindow(quintptr window) {
    m_videoWindow = window;
}

void AMov1::SetMediaPath(const QString& path) {
    MediaEngine* next = path.isEmpty() ? nullptr : EngineFor(path);
    // An engine given its next file replaces the old one itself, with its sound output kept
    // open: no gap between tracks.
    if (m_engine != nullptr && m_engine != next) {
        m_engine->Unload();
    }
    m_engine = next;
    m_path = path;
    m_failure.clear();
    m_atEnd = false;
    if (m_engine != nullptr) {
        m_engine->SetRate(m_rate);
        ApplyGains();
        // An absolute path is always a local file to the engines, never a URL or a protocol.
        m_engine->Load(AbsolutePath(path, PathOnDisk::CurrentDirectory()));
    }
    RefreshDisplay();
    // Last, as the handler may load another file from inside.
    SetPlayState(NoMedia);
}

double AMov1::Position() const {
    if (m_engine == nullptr || m_state == NoMedia) {
        return 0;
    }
    return m_atEnd ? m_engine->Length() : m_engine->Position();
}

double AMov1::Length() const {
    return m_engine == nullptr || m_state == NoMedia ? 0 : m_engine->Length();
}

void AMov1::SetPlaybackRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) {
        return;
    }
    m_rate = rate;
    if (m_engine != nullptr) {
        m_engine->SetRate(m_rate);
    }
}

void AMov1::SetVolumeLevel(int level) {
    m_level = level;
    ApplyGains();
}

void AMov1::SetWaveOutVolume(quint16 left, quint16 right) {
    m_leftVolume = OutputGain::FromWaveOutVolume(left);
    m_rightVolume = OutputGain::FromWaveOutVolume(right);
    ApplyGains();
}

void AMov1::SetDisplayForeColor(quint32 bgr) {
    m_fore = bgr & 0x00FFFFFFu;
    Q_EMIT DisplayChanged();
}

void AMov1::SetDisplayBackColor(quint32 bgr) {
    m_back = bgr & 0x00FFFFFFu;
    Q_EMIT DisplayChanged();
}

void AMov1::Start() {
    if (m_state != Stopped || m_engine == nullptr || !m_failure.isEmpty()) {
        return;
    }
    m_engine->Play();
    m_atEnd = false;
    SetPlayState(Running);
}

void AMov1::Stop() {
    if (m_state != Running) {
        return;
    }
    m_engine->Pause();
    SetPlayState(Stopped);
}

bool AMov1::CanSeek() const {
    return m_engine != nullptr && m_state != NoMedia && m_failure.isEmpty() && m_engine->CanSeek();
}

void AMov1::Seek(double seconds) {
    if (!CanSeek() || !std::isfinite(seconds)) {
        return;
    }
    m_engine->Seek(seconds);
    // Moved off the end: a start plays on from here, not from the beginning.
    m_atEnd = false;
    RefreshDisplay();
}

void AMov1::Prepare() {
    if (m_preparing.valid()) {
        return;
    }
    m_preparing = std::async(std::launch::async, [] {
        (void)MpvLibrary::Get();
        (void)FluidSynthLibrary::Get();
    });
}

MediaEngine* AMov1::EngineFor(const QString& path) {
    if (MediaFileName::KindOf(path) == MediaFileName::Kind::Midi) {
        if (!m_midi) {
            m_midi = std::make_unique<MidiEngine>(m_nullOutput, nullptr);
            ConnectEngine(m_midi.get());
        }
        return m_midi.get();
    }
    if (!m_mpv) {
        m_mpv = std::make_unique<MpvEngine>(m_nullOutput, m_videoWindow, nullptr);
        ConnectEngine(m_mpv.get());
    }
    return m_mpv.get();
}

void AMov1::ConnectEngine(MediaEngine* engine) {
    connect(engine, &MediaEngine::Loaded, this, &AMov1::OnLoaded);
    connect(engine, &MediaEngine::Failed, this, &AMov1::OnFailed);
    connect(engine, &MediaEngine::Ended, this, &AMov1::OnEnded);
    connect(engine, &MediaEngine::SoundOutputMissing, this, [this](const QString& reason) {
        if (!m_soundMissingTold) {
            m_soundMissingTold = true;
            Q_EMIT Notice(
                QCoreApplication::translate("MediaEngine", "No sound output could be opened: ") +
                reason);
        }
    });
}

void AMov1::ApplyGains() {
    if (m_engine == nullptr) {
        return;
    }
    const double gain = OutputGain::FromVolumeLevel(m_level);
    m_engine->SetGains(gain * m_leftVolume, gain * m_rightVolume);
}

void AMov1::SetPlayState(int state) {
    if (state == m_state) {
        return;
    }
    const int old = m_state;
    m_state = state;
    RefreshDisplay();
    Q_EMIT StateChange(old, state);
}

QString AMov1::DisplayText() const {
    if (!m_failure.isEmpty()) {
        return QCoreApplication::translate("MediaEngine", "Cannot play this file: ") + m_failure;
    }
    if (m_path.isEmpty()) {
        return {};
    }
    if (m_state == NoMedia) {
        return QStringLiteral("Loading\u2026");
    }
    return PlayTimeText(Position(), Length());
}

void AMov1::RefreshDisplay() {
    Q_EMIT DisplayChanged();
}

void AMov1::OnLoaded() {
    SetPlayState(Running);
}

void AMov1::OnFailed(const QString& reason) {
    m_failure = reason;
    SetPlayState(Stopped);
    RefreshDisplay();
}

void AMov1::OnEnded() {
    m_atEnd = true;
    SetPlayState(Stopped);
}

std::unique_ptr<MediaPlayer> CreateMediaPlayer() {
    return std::make_unique<AMov1>();
}
