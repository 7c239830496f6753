#pragma once

#include "player/playlist/TrackTags.h"

#include "player/core/StartUpHost.h"
#include "player/window/MainMenu.h"
#include "player/window/PlayerServices.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class CommandQueue;
class MainFormCommands;
class Main_Module;
class Navigator;
class Transport;
class TransportBar;
class PlaylistCommands;
class O_S_File;
class PlaybackLevels;
class SearchDIR;
class TreeSearch;
class WaitCursor;
class MediaDisplay;
class Playlist;
class PlaylistModel;
class QGroupBox;
class QPushButton;
class QScrollBar;

// The player's main window: the frame `Player1` with the media component, the fade and
// track buttons and the volume and rate bars, under the main menu.
class MainForm : public QMainWindow, private StartUpHost {
    Q_OBJECT

public:
    // Every service must be given: the program's main() composes them, tests hand in doubles.
    explicit MainForm(PlayerServices services, QWidget* parent = nullptr);
    ~MainForm() override;

    // The start-up sequence; it returns once the splash has been clicked away.
    void StartUp();

    [[nodiscard]] Main_Module& Module() const { return *m_module; }
    [[nodiscard]] Navigator& Navigation() const { return *m_navigator; }
    // Play, pause, stop and seek.
    [[nodiscard]] Transport& Playing() const { return *m_transport; }
    [[nodiscard]] PlaylistCommands& EntryCommands() const { return *m_entryCommands; }
    [[nodiscard]] TreeSearch& Trees() const { return *m_trees; }
    // The commands from outside the windows, run one at a time from the event loop.
    [[nodiscard]] CommandQueue& Queue() const { return *m_queue; }
    // The volume and rate bars' values.
    [[nodiscard]] PlaybackLevels& Levels() const { return *m_levels; }
    [[nodiscard]] const MainMenu& Menu() const { return m_menu; }
    [[nodiscard]] Playlist* PlaylistWindow() const { return m_playlist.get(); }
    [[nodiscard]] MediaPlayer* Media() const { return m_media.get(); }
    [[nodiscard]] MainFormCommands& Commands() const { return *m_commands; }
    [[nodiscard]] PlaylistModel& Entries() const { return *m_playlistModel; }
    // The suite's tag source and code page as they stand: another program may change them.
    [[nodiscard]] TagReading CurrentTagReading() const;

    // Puts every control back where the layout wants it.
    void LayOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ConnectMenu();
    void ConnectPlaylist();
    void ConnectPlayer();
    void ConnectTransport();
    void ConnectPlaylistFile();
    void SetSearching(bool searching);
    void ApplyWindowSize();
    void StartSibling(const QString& name, const QStringList& arguments = {});
    void ChooseDisplayColor(bool foreground);
    void TogglePlaylistVisible(bool fromPlaylist);
    [[nodiscard]] int ExplodeFrameMs() const;

    // StartUpHost
    [[nodiscard]] double LogicalDpiX() const override;
    [[nodiscard]] double LogicalDpiY() const override;
    void MakeMainWindowTopMost() override;
    void OpenMainWindow() override;
    void ShowPlaylist() override;
    void ShowSplash() override;
    void FocusMainWindow() override;
    void TogglePlayNextTrackWhenFadeOut() override;
    void TogglePlayerTopMost() override;
    void TogglePlaylistTopMost() override;

    PlayerServices m_services;

    MainMenu m_menu;
    QWidget* m_client = nullptr;
    QGroupBox* m_player1 = nullptr;
    QPushButton* m_back1 = nullptr;
    QPushButton* m_for1 = nullptr;
    QPushButton* m_fadeIn = nullptr;
    QPushButton* m_fadeOut = nullptr;
    QGroupBox* m_volumeF = nullptr;
    QScrollBar* m_volumeH = nullptr;
    QGroupBox* m_playrateF = nullptr;
    QScrollBar* m_playrateH = nullptr;
    std::unique_ptr<MediaPlayer> m_media;
    std::unique_ptr<PlaylistModel> m_playlistModel;
    std::unique_ptr<PlaybackLevels> m_levels;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<PlaylistCommands> m_entryCommands;
    std::unique_ptr<Main_Module> m_module;
    std::unique_ptr<TreeSearch> m_trees;
    std::unique_ptr<CommandQueue> m_queue;
    std::unique_ptr<SearchDIR> m_search;
    std::unique_ptr<O_S_File> m_playlistFile;
    std::unique_ptr<WaitCursor> m_busyCursor;
    // `AMov1`: the display above the transport row.
    QWidget* m_component = nullptr;
    MediaDisplay* m_display = nullptr;
    TransportBar* m_transportBar = nullptr;
    std::unique_ptr<Playlist> m_playlist;
    std::unique_ptr<MainFormCommands> m_commands;
    bool m_closing = false;
};
