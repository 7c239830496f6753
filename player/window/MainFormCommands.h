#pragma once

#include "common/CodePage.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Fades;
class Main_Module;
class MediaPlayer;
class Navigator;
class PlaybackLevels;
class PlaylistModel;
class Playlist;
class QMainWindow;
class QPushButton;
class QScrollBar;
class SystemToolCommands;
class PlayerTagEditorHost;
class TagEditor;
struct MainMenu;
struct PlayerServices;

// The main window's volume and rate bars, fades, tag editor and system tools, wired to their
// logic. The window hands in its controls; nothing here decides anything itself.
class MainFormCommands final : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QMainWindow* window = nullptr;
        QScrollBar* volumeH = nullptr;
        QScrollBar* playrateH = nullptr;
        QPushButton* fadeIn = nullptr;
        QPushButton* fadeOut = nullptr;
        const Playlist* playlist = nullptr;
    };

    MainFormCommands(const Controls& controls, const MainMenu& menu, Main_Module& module,
                     Navigator& navigator, MediaPlayer& media, PlaylistModel& playlist,
                     PlaybackLevels& levels, PlayerServices& services,
                     std::function<void()> closingAnimation);
    ~MainFormCommands() override;

    [[nodiscard]] Fades& FadeCommands() const { return *m_fades; }
    [[nodiscard]] TagEditor& Tags() const { return *m_tags; }

private:
    void AskFadeTime(bool fadeIn);

    // Read at each use: the setting is the suite's, and the renamer or the scanner may have
    // changed it.
    [[nodiscard]] common::CodePage CodePage() const;

    Controls m_controls;
    PlayerServices& m_services;
    std::unique_ptr<Fades> m_fades;
    std::unique_ptr<PlayerTagEditorHost> m_tagHost;
    std::unique_ptr<TagEditor> m_tags;
    std::unique_ptr<SystemToolCommands> m_system;
};
