#pragma once

#include <QString>

#include <functional>
#include <memory>

class AboutBoxes;
class Clock;
class ColorDialog;
class FileDialogs;
class FolderBrowser;
class InputBox;
class MediaPlayer;
class MessageBoxes;
class ProcessStarter;
class SettingsStore;
class SystemTools;
class Waiter;

// The outside services of the player's windows, composed once in the program's main(); tests
// hand in doubles. Every one must be given, and each outlives the windows.
struct PlayerServices {
    SettingsStore* settings = nullptr;
    MessageBoxes* messages = nullptr;
    ColorDialog* colors = nullptr;
    ProcessStarter* processes = nullptr;
    AboutBoxes* about = nullptr;
    FileDialogs* files = nullptr;
    FolderBrowser* folders = nullptr;
    InputBox* input = nullptr;
    SystemTools* system = nullptr;
    // The clock and the nested waits; a test that drives time gives both.
    Waiter* waiter = nullptr;
    std::function<std::unique_ptr<MediaPlayer>()> createMediaPlayer;
    // The directory the sibling programs and the data files are taken from.
    QString programDirectory;
    // How long each frame of the window animation stays up; -1 is one screen refresh.
    int explodeFrameMs = -1;
    // Ends the program once the main window has closed.
    std::function<void()> quit;
};
