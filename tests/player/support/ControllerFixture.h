/*
 * Wires the real navigator, playlist commands and main module to fake services, so a test can
 * drive the player and read what it did. The media and settings fakes write to one journal, which
 * keeps the order of calls across them. Loads end on a later pass of the event loop, so a test
 * must let events run, through the waiter or Settle, before it expects a running track.
 */
#pragma once

#include "FakeMediaPlayer.h"
#include "FakeMessageBoxes.h"
#include "FakeSettingsStore.h"
#include "Journal.h"
#include "ManualClock.h"
#include "ManualWaiter.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QSignalSpy>

// The controller over a playlist of `entries` and a component whose loads end by themselves.
struct Player {
    // Comes first because the fakes below hold a reference to it; members are built in this order
    // and destroyed in reverse.
    Journal journal;
    FakeSettingsStore settings{journal};
    FakeMediaPlayer media{journal};
    ManualClock clock;
    ManualWaiter waiter{clock};
    FakeMessageBoxes messages;
    PlaylistModel playlist;
    PlaybackLevels levels;
    Navigator navigator{media, playlist, waiter, levels};
    PlaylistCommands commands{playlist, navigator, messages};
    Main_Module module{media, navigator, commands, settings};
    QSignalSpy captions{&navigator, &Navigator::Player1Caption};
    QSignalSpy buttons{&navigator, &Navigator::TrackButtonsEnabled};
    // Every message box shown, in order.
    QList<FakeMessageBoxes::Shown>& notices = messages.shown;

    explicit Player(const QStringList& entries = {QStringLiteral("/m/a.mp3"),
                                                  QStringLiteral("/m/b.mp3"),
                                                  QStringLiteral("/m/c.mp3")}) {
        playlist.AppendAll(entries);
        media.finishLoadsBy = MediaPlayer::Running;
    }
    [[nodiscard]] QString Playing() const { return media.MediaPath(); }
    // Lets the queued step at the end of a track run.
    static void Settle() { QCoreApplication::processEvents(); }
    // A null string means that no caption has been signalled yet.
    [[nodiscard]] QString LastCaption() const {
        return captions.isEmpty() ? QString() : captions.last().at(0).toString();
    }
};
