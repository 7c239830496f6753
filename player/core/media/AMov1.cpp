#include "player/core/media/AMov1.h"

#include "player/core/media/MidiEngine.h"
#include "player/core/media/MpvEngine.h"
#include "player/core/media/OutputGain.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <clocale>
#include <cmath>

namespace {

bool NullOutputWanted() {
    const QByteArray value = qgetenv("VELMORA_NULL_OUTPUT");
    return !value.isEmpty() && value != "0";
}

} // namespace

AMov1::AMov1(QWidget* parent)
    : m_nullOutput(NullOutputWanted())
    , m_display(new MediaDisplay(parent)) {
    setObjectName(QStringLiteral("AMov1"));
    m_display->setObjectName(QStringLiteral("AMov1"));
    updateColors();
    connect(m_display, &MediaDisplay::doubleClicked, this, &MediaPlayer::DblClick);
    // libmpv refuses to run unless numbers are written with a '.'; QApplication has just set the
    // user's locale, so the component, made after it, sets this category back.
    std::setlocale(LC_NUMERIC, "C");
}

AMov1::~AMov1() {
    // The engines go first: mpv may be drawing into the display's window.
    m_engine = nullptr;
    m_mpv.reset();
    m_midi.reset();
    delete m_display;
}

QWidget* AMov1::view() {
    return m_display;
}

bool AMov1::IsMidiPath(const QString& path) {
    return path.endsWith(u".mid", Qt::CaseInsensitive) ||
           path.endsWith(u".midi", Qt::CaseInsensitive);
}

void AMov1::setMediaPath(const QString& path) {
    if (m_engine != nullptr) {
        m_engine->unload();
        m_engine = nullptr;
    }
    m_path = path;
    m_failure.clear();
    m_atEnd = false;
    if (!path.isEmpty()) {
        m_engine = engineFor(path);
        m_engine->setRate(m_rate);
        applyGains();
        // An absolute path is always a local file to the engines, never a URL or a protocol.
        m_engine->load(QFileInfo(path).absoluteFilePath());
    }
    refreshDisplay();
    // Last, as the handler may load another file from inside.
    setPlayState(NoMedia);
}

double AMov1::position() const {
    if (m_engine == nullptr || m_state == NoMedia)
        return 0;
    return m_atEnd ? m_engine->length() : m_engine->position();
}

double AMov1::length() const {
    return m_engine == nullptr || m_state == NoMedia ? 0 : m_engine->length();
}

void AMov1::setPlaybackRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0)
        return;
    m_rate = rate;
    if (m_engine != nullptr)
        m_engine->setRate(m_rate);
}

void AMov1::setVolumeLevel(int level) {
    m_level = level;
    applyGains();
}

void AMov1::setWaveOutVolume(quint16 left, quint16 right) {
    m_leftVolume = OutputGain::FromWaveOutVolume(left);
    m_rightVolume = OutputGain::FromWaveOutVolume(right);
    applyGains();
}

void AMov1::setDisplayForeColor(quint32 bgr) {
    m_fore = bgr & 0x00FFFFFFu;
    updateColors();
}

void AMov1::setDisplayBackColor(quint32 bgr) {
    m_back = bgr & 0x00FFFFFFu;
    updateColors();
}

void AMov1::updateColors() {
    if (m_display)
        m_display->setColors(MediaDisplay::ColorFromBgr(m_fore),
                             MediaDisplay::ColorFromBgr(m_back));
}

void AMov1::start() {
    if (m_state != Stopped || m_engine == nullptr || !m_failure.isEmpty())
        return;
    m_engine->play();
    m_atEnd = false;
    setPlayState(Running);
}

void AMov1::stop() {
    if (m_state != Running)
        return;
    m_engine->pause();
    setPlayState(Stopped);
}

QString AMov1::displayText() const {
    return m_display ? m_display->text() : QString();
}

MediaEngine* AMov1::engineFor(const QString& path) {
    if (IsMidiPath(path)) {
        if (!m_midi) {
            m_midi = std::make_unique<MidiEngine>(m_nullOutput, nullptr);
            connectEngine(m_midi.get());
        }
        return m_midi.get();
    }
    if (!m_mpv) {
        // Video goes into the display's own X window; other platforms play the sound only.
        const bool embed = QGuiApplication::platformName() == u"xcb";
        m_mpv = std::make_unique<MpvEngine>(m_nullOutput, embed ? m_display : nullptr, nullptr);
        connectEngine(m_mpv.get());
    }
    return m_mpv.get();
}

void AMov1::connectEngine(MediaEngine* engine) {
    connect(engine, &MediaEngine::loaded, this, &AMov1::loaded);
    connect(engine, &MediaEngine::failed, this, &AMov1::failed);
    connect(engine, &MediaEngine::ended, this, &AMov1::ended);
    connect(engine, &MediaEngine::positionChanged, this, &AMov1::refreshDisplay);
}

void AMov1::applyGains() {
    if (m_engine == nullptr)
        return;
    const double gain = OutputGain::FromVolumeLevel(m_level);
    m_engine->setGains(gain * m_leftVolume, gain * m_rightVolume);
}

void AMov1::setPlayState(int state) {
    if (state == m_state)
        return;
    const int old = m_state;
    m_state = state;
    refreshDisplay();
    Q_EMIT StateChange(old, state);
}

void AMov1::refreshDisplay() {
    if (!m_display)
        return;
    if (!m_failure.isEmpty())
        m_display->setText(QStringLiteral("Cannot play this file: ") + m_failure);
    else if (m_path.isEmpty())
        m_display->setText(QString());
    else if (m_state == NoMedia)
        m_display->setText(QStringLiteral("Loading\u2026"));
    else
        m_display->setText(MediaDisplay::PlayTimeText(position(), length()));
}

void AMov1::loaded() {
    setPlayState(Running);
}

void AMov1::failed(const QString& reason) {
    m_failure = reason;
    setPlayState(Stopped);
    refreshDisplay();
}

void AMov1::ended() {
    m_atEnd = true;
    setPlayState(Stopped);
}

std::unique_ptr<MediaPlayer> CreateMediaPlayer(QWidget* parent) {
    return std::make_unique<AMov1>(parent);
}
