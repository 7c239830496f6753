/*
 * Declares the main window, which holds the menu, the shared player state, the media component and
 * the playlist window, and acts as host for its own start-up steps. Services arrive through the
 * constructor as plain pointers and sit beside owning pointers of the same types. The host base is
 * private, so outside code can neither convert the window to a StartUpHost nor call those steps on
 * it; the window has to pass itself on.
 */
#pragma once

#include "player/core/MainMenu.h"
#include "player/core/PlayerServices.h"
#include "player/core/PlayerState.h"
#include "player/core/StartUpHost.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QPushButton;
class QScrollBar;
class Playlist;

// The player's main window: the frame `Player1` with the media component, the fade and
// track buttons and the volume and rate bars, under the main menu.
class MainForm : public QMainWindow, private StartUpHost {
    Q_OBJECT

public:
    explicit MainForm(PlayerServices services = {}, QWidget* parent = nullptr);
    // Defined out of line because Playlist is only forward-declared here, and the unique_ptr needs
    // the complete type to delete it.
    ~MainForm() override;

    // The start-up sequence; it returns once the splash has been clicked away.
    void StartUp();

    [[nodiscard]] const PlayerState& State() const { return m_state; }
    [[nodiscard]] const MainMenu& Menu() const { return m_menu; }
    // The window keeps ownership; null while no playlist window exists.
    [[nodiscard]] Playlist* PlaylistWindow() const { return m_playlist.get(); }
    [[nodiscard]] MediaPlayer* Media() const { return m_media.get(); }

    // Puts every control back where the layout wants it.
    void LayOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void ConnectMenu();
    void ApplyWindowSize();
    void NotAvailableYet(QString what);
    void StartSibling(const QString& name);
    void ChooseDisplayColor(bool foreground);
    void TogglePlaylistVisible(bool fromPlaylist);
    [[nodiscard]] int ExplodeFrameMs() const;

    // StartUpHost
    [[nodiscard]] double logicalDpiX() const override;
    [[nodiscard]] double logicalDpiY() const override;
    void setDisplayForeColor(quint32 bgr) override;
    void setDisplayBackColor(quint32 bgr) override;
    void makeMainWindowTopMost() override;
    void openMainWindow() override;
    void showPlaylist() override;
    void setWaveOutVolume(quint16 left, quint16 right) override;
    void showSplash() override;
    void focusMainWindow() override;
    void togglePlayNextTrackWhenFadeOut() override;
    void togglePlayerTopMost() override;
    void togglePlaylistTopMost() override;

    // Members are destroyed in reverse order: the playlist window goes first, then the media
    // component, then the state, and the services last. Keep the services above whatever uses
    // them, so that they outlive it.
    PlayerServices m_services;
    std::unique_ptr<SettingsStore> m_ownSettings;
    std::unique_ptr<MessageBoxes> m_ownMessages;
    std::unique_ptr<ColorDialog> m_ownColors;
    std::unique_ptr<ProcessStarter> m_ownProcesses;
    std::unique_ptr<AboutBoxes> m_ownAbout;

    PlayerState m_state;
    MainMenu m_menu;
    // The raw pointers start out null and delete nothing themselves.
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
    std::unique_ptr<Playlist> m_playlist;
    bool m_closing = false;
};
