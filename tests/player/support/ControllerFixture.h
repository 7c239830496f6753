#pragma once

#include "FakeMediaPlayer.h"
#include "FakeSettingsStore.h"
#include "Journal.h"
#include "ManualClock.h"
#include "ManualWaiter.h"
#include "player/core/Main_Module.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QSignalSpy>

// The controller over a playlist of `entries` and a component whose loads end by themselves.
struct Player {
    Journal journal;
    FakeSettingsStore settings{journal};
    FakeMediaPlayer media{journal};
    ManualClock clock;
    ManualWaiter waiter{clock};
    PlaylistModel playlist;
    Main_Module module{media, playlist, settings, waiter};
    QSignalSpy captions{&module, &Main_Module::Player1Caption};
    QSignalSpy buttons{&module, &Main_Module::TrackButtonsEnabled};
    QSignalSpy notices{&module, &Main_Module::Notify};

    explicit Player(const QStringList& entries = {QStringLiteral("/m/a.mp3"),
                                                  QStringLiteral("/m/b.mp3"),
                                                  QStringLiteral("/m/c.mp3")}) {
        playlist.AppendAll(entries);
        media.finishLoadsBy = MediaPlayer::Running;
    }
    [[nodiscard]] QString Playing() const { return media.MediaPath(); }
    // Lets the queued step at the end of a track run.
    static void Settle() { QCoreApplication::processEvents(); }
    [[nodiscard]] QString LastCaption() const {
        return captions.isEmpty() ? QString() : captions.last().at(0).toString();
    }
};
