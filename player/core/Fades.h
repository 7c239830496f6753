#pragma once

#include "player/core/FadeSteps.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Main_Module;
class MediaPlayer;
class Waiter;

// The volume and rate bars and the two fades. The bars are the only volume and rate state:
// this class keeps what they show, passes each change on to the media component, and moves the
// volume bar through the window (`VolumeBarRequested`), whose change comes back through
// `VolumeBarChanged` as a user's drag does.
class Fades : public QObject {
    Q_OBJECT

public:
    Fades(Main_Module& module, MediaPlayer& media, Waiter& waiter, QObject* parent = nullptr);

    // Tells whether the player is ending; a running fade then stops at once instead of keeping
    // the closed program alive until its last step.
    void SetEndingCheck(std::function<bool()> ending) { m_ending = std::move(ending); }

    [[nodiscard]] int Volume() const { return m_volume; }
    [[nodiscard]] int Rate() const { return m_rate; }

    // The volume bar shows `value` now, moved by the user or by a fade.
    void VolumeBarChanged(int value);
    // The rate bar shows `value` (percent) now.
    void RateBarChanged(int value);

    void FadeIn();
    void FadeOut();

    // The answers of the two fade-time boxes; nothing for a cancelled box.
    void SetFadeInTimeFromAnswer(const std::optional<QString>& answer);
    void SetFadeOutTimeFromAnswer(const std::optional<QString>& answer);

    [[nodiscard]] static QString SpeedCaption(int rate);

Q_SIGNALS:
    void VolumeBarRequested(int value);
    void CaptionRequested(const QString& caption);
    // "Choose A Filename !!!": a fade with no file in the player.
    void NoFileToFade(const QString& text);
    // A fade-out hands over to the next track.
    void NextTrackRequested();

private:
    // False when the fade may not run; shows why where there is something to say.
    [[nodiscard]] bool Guard();
    void Run(FadeSteps::Direction direction, qint32 fadeTime);

    Main_Module& m_module;
    MediaPlayer& m_media;
    Waiter& m_waiter;
    int m_volume = FadeSteps::kLoudest;
    int m_rate = 100;
    std::function<bool()> m_ending = [] { return false; };
};
