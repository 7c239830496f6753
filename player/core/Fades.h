#pragma once

#include "player/core/FadeSteps.h"

#include <QObject>
#include <QString>

#include <optional>

class Main_Module;
class MediaPlayer;
class PlaybackLevels;
class Waiter;

// The two fades, and the bars' values passed on to the media component: a fade moves the volume
// in `levels`, and every change there, the user's or a fade's, reaches the component.
class Fades : public QObject {
    Q_OBJECT

public:
    Fades(Main_Module& module, MediaPlayer& media, PlaybackLevels& levels, Waiter& waiter,
          QObject* parent = nullptr);

    void FadeIn();
    void FadeOut();

    // The answers of the two fade-time boxes; nothing for a cancelled box.
    void SetFadeInTimeFromAnswer(const std::optional<QString>& answer);
    void SetFadeOutTimeFromAnswer(const std::optional<QString>& answer);

    [[nodiscard]] static QString SpeedCaption(int rate);

Q_SIGNALS:
    void CaptionRequested(const QString& caption);
    // "Choose A Filename !!!": a fade with no file in the player.
    void NoFileToFade(const QString& text);
    // A fade-out hands over to the next track.
    void NextTrackRequested();

private:
    void VolumeChanged(int level);
    void RateChanged(int percent);
    // False when the fade may not run; shows why where there is something to say.
    [[nodiscard]] bool Guard();
    void Run(FadeSteps::Direction direction, qint32 fadeTime);

    Main_Module& m_module;
    MediaPlayer& m_media;
    PlaybackLevels& m_levels;
    Waiter& m_waiter;
};
