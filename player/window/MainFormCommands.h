#pragma once

#include "player/tags/TagEditorHost.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Fades;
class Main_Module;
class MediaPlayer;
class Navigator;
class PlaylistModel;
class Playlist;
class QMainWindow;
class QPushButton;
class QScrollBar;
class SystemToolCommands;
class TagEditor;
struct MainMenu;
struct PlayerServices;

// The main window's volume and rate bars, fades, tag editor and system tools, wired to their
// logic. The window hands in its controls; nothing here decides anything itself.
class MainFormCommands final : public QObject, private TagEditorHost {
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
                     PlayerServices& services, std::function<void()> closingAnimation,
                     std::function<bool()> closing);
    ~MainFormCommands() override;

    [[nodiscard]] Fades& FadeCommands() const { return *m_fades; }
    [[nodiscard]] TagEditor& Tags() const { return *m_tags; }

private:
    void AskFadeTime(bool fadeIn);

    // TagEditorHost
    [[nodiscard]] QString MediaPath() const override;
    void SetMediaPath(const QString& path) override;
    [[nodiscard]] int EntryCount() const override;
    [[nodiscard]] QString Entry(int index) const override;
    [[nodiscard]] bool IsSelected(int index) const override;
    [[nodiscard]] qint32 CurrentTrack() const override;
    void SetCurrentTrack(qint32 track) override;
    void NextTrack() override;
    void SetPlayer1Caption(const QString& caption) override;
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done) override;
    [[nodiscard]] bool Pause(int ms) override;
    [[nodiscard]] common::CodePage CodePage() const override;

    Controls m_controls;
    Navigator& m_navigator;
    MediaPlayer& m_media;
    PlaylistModel& m_playlist;
    PlayerServices& m_services;
    std::unique_ptr<Fades> m_fades;
    std::unique_ptr<TagEditor> m_tags;
    std::unique_ptr<SystemToolCommands> m_system;
    // Closing the main window ends the program: no wait inside a handler may outlive it.
    std::function<bool()> m_closing;
};
