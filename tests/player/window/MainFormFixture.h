/*
 * Builds a MainForm whose services are all test doubles held by the fixture, so a test can script
 * the answers, act on the form and read back what it asked for. The constructor fills a
 * PlayerServices with pointers to the members and callbacks into the fixture, and then creates the
 * form from it.
 */
#pragma once

#include "../support/FakeMediaPlayer.h"
#include "../support/FakeSettingsStore.h"
#include "../support/Journal.h"
#include "../support/ManualClock.h"
#include "../support/ManualWaiter.h"
#include "../support/RecordingAboutBoxes.h"
#include "../support/RecordingMessageBoxes.h"
#include "../support/RecordingProcessStarter.h"
#include "../support/RecordingSystemTools.h"
#include "../support/ScriptedColorDialog.h"
#include "../support/ScriptedFileDialogs.h"
#include "../support/ScriptedFolderBrowser.h"
#include "../support/ScriptedInputBox.h"
#include "player/window/MainForm.h"

#include <memory>

// A main window over doubles of every outside service, all writing into one journal.
struct MainFormFixture {
    // Declared first because the doubles below take it in their initializers, and members are
    // built in order of declaration.
    Journal journal;
    FakeSettingsStore settings{journal};
    RecordingMessageBoxes messages{journal};
    ScriptedColorDialog colors;
    RecordingProcessStarter processes{journal};
    RecordingAboutBoxes about{journal};
    ScriptedFileDialogs files{journal};
    ScriptedFolderBrowser folders{journal};
    ScriptedInputBox input{journal};
    RecordingSystemTools system{journal};
    ManualClock clock;
    ManualWaiter waiter{clock};
    // Not owned, and null until the factory below has been called.
    FakeMediaPlayer* media = nullptr;
    int quits = 0;
    // Declared last, so it is destroyed before the services it points to.
    std::unique_ptr<MainForm> form;

    // A store passed in replaces the fake one and must outlive the form.
    explicit MainFormFixture(SettingsStore* realSettings = nullptr) {
        PlayerServices services;
        services.settings = realSettings != nullptr ? realSettings : &settings;
        services.messages = &messages;
        services.colors = &colors;
        services.processes = &processes;
        services.about = &about;
        services.files = &files;
        services.folders = &folders;
        services.input = &input;
        services.system = &system;
        services.waiter = &waiter;
        // This callback and quit capture the fixture's address, so the fixture must stay where it
        // was built.
        services.createMediaPlayer = [this] {
            auto player = std::make_unique<FakeMediaPlayer>(journal);
            media = player.get();
            return player;
        };
        services.programDirectory = QStringLiteral("/opt/velmora/bin");
        services.explodeFrameMs = 0;
        services.quit = [this] { ++quits; };
        form = std::make_unique<MainForm>(std::move(services));
    }
};
