#include "player/core/Fades.h"

#include "common/services/Clock.h"
#include "common/services/Waiter.h"
#include "player/core/FadeTimeAnswer.h"
#include "player/core/Main_Module.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/media/MediaPlayer.h"

#include <QPointer>

using namespace Qt::StringLiterals;

Fades::Fades(Main_Module& module, MediaPlayer& media, PlaybackLevels& levels, Waiter& waiter,
             QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_media(media)
    , m_levels(levels)
    , m_waiter(waiter) {
    connect(&levels, &PlaybackLevels::VolumeChanged, this, &Fades::VolumeChanged);
    connect(&levels, &PlaybackLevels::RateChanged, this, &Fades::RateChanged);
}

namespace {

// Video files keep their own volume: neither the bar nor a fade reaches them.
bool IsVideo(const QString& mediaPath) {
    return MediaFileName::KindOf(mediaPath) == MediaFileName::Kind::Video;
}

} // namespace

QString Fades::SpeedCaption(int rate) {
    return tr("Velmora - Speed: %1%").arg(rate);
}

void Fades::VolumeChanged(int level) {
    MediaPlayer& media = m_media;
    if (media.PlayState() == MediaPlayer::NoMedia || IsVideo(media.MediaPath())) {
        return;
    }
    media.SetVolumeLevel(level);
}

void Fades::RateChanged(int percent) {
    Q_EMIT CaptionRequested(SpeedCaption(percent));
    MediaPlayer& media = m_media;
    if (media.PlayState() == MediaPlayer::NoMedia) {
        return;
    }
    media.SetPlaybackRate(percent / 100.0);
}

bool Fades::Guard() {
    const QString path = m_media.MediaPath();
    if (IsVideo(path)) {
        return false;
    }
    if (path.isEmpty()) {
        Q_EMIT NoFileToFade(tr("Choose A Filename !!!"));
        return false;
    }
    return true;
}

void Fades::FadeIn() {
    if (!Guard()) {
        return;
    }
    m_levels.SetVolume(FadeSteps::kQuietest);
    m_media.Start();
    Run(FadeSteps::Direction::In, m_module.FadeInTime());
}

void Fades::FadeOut() {
    if (!Guard()) {
        return;
    }
    QPointer<Fades> alive(this);
    Waiter& waiter = m_waiter;
    Run(FadeSteps::Direction::Out, m_module.FadeOutTime());
    // A closed player neither stops the track nor steps on.
    if (alive == nullptr || waiter.Ended()) {
        return;
    }
    if (m_module.PlayNextWhenFadeOut()) {
        // Full volume goes to the component, which still holds the faded track, before the
        // next one loads.
        m_levels.SetVolume(FadeSteps::kLoudest);
        Q_EMIT NextTrackRequested();
    } else {
        m_media.Stop();
    }
}

void Fades::Run(FadeSteps::Direction direction, qint32 fadeTime) {
    // The window's events run during every step: the user may drag the bar, start another
    // fade inside this one, or close the player, which ends every wait at once instead of
    // keeping the closed program alive until the last step.
    QPointer<Fades> alive(this);
    Waiter& waiter = m_waiter;
    const quint32 start = waiter.Time().NowMs();
    for (int step = 1; step <= FadeSteps::kStepCount; ++step) {
        const auto due = start + static_cast<quint32>(FadeSteps::DueMs(step, fadeTime));
        const bool gone = waiter.WaitUntil([&alive] { return alive == nullptr; }, due);
        if (gone || waiter.Ended()) {
            return;
        }
        const std::optional<int> next = FadeSteps::NextValue(direction, m_levels.Volume());
        if (!next) {
            return;
        }
        m_levels.SetVolume(*next);
    }
}

void Fades::SetFadeInTimeFromAnswer(const std::optional<QString>& answer) {
    m_module.SetFadeInTime(FadeTimeFromAnswer(answer.value_or(QString()).toStdString()));
}

void Fades::SetFadeOutTimeFromAnswer(const std::optional<QString>& answer) {
    m_module.SetFadeOutTime(FadeTimeFromAnswer(answer.value_or(QString()).toStdString()));
}
