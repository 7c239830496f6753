#pragma once

#include <QString>

#include <functional>
#include <memory>

class AboutBoxes;
class ColorDialog;
class MediaPlayer;
class MessageBoxes;
class ProcessStarter;
class QWidget;
class SettingsStore;

// The outside services of the main window. Whatever is left empty gets its real
// implementation; tests hand in doubles.
struct PlayerServices {
    SettingsStore* settings = nullptr;
    MessageBoxes* messages = nullptr;
    ColorDialog* colors = nullptr;
    ProcessStarter* processes = nullptr;
    AboutBoxes* about = nullptr;
    std::function<std::unique_ptr<MediaPlayer>(QWidget* parent)> createMediaPlayer;
    // The directory the sibling programs and the data files are taken from.
    QString programDirectory;
    // How long each frame of the window animation stays up; -1 is one screen refresh.
    int explodeFrameMs = -1;
    // Ends the program once the main window has closed.
    std::function<void()> quit;
};
