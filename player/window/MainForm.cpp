/*
 * Builds the player's main window, owns the playback and playlist objects behind it and joins them
 * by signals. The constructor makes the objects in the order they need one another, then the menu
 * and controls, then the playlist window and the commands, and only then the connections and the
 * size. Input travels from an action, button or key to the navigator, the transport, the playlist
 * commands or the model, and their signals come back as captions, checks, enabled buttons and the
 * mark in the list. Start-up runs the other way: the module calls back into the StartUpHost
 * overrides at the end. A close event and a request for a new instance are both ways out, and both
 * set m_closing.
 */
#include "player/window/MainForm.h"

#include "common/desktop/CodePageLabel.h"
#include "common/desktop/TopMost.h"
#include "common/desktop/WaitCursor.h"
#include "common/services/CodePageSetting.h"
#include "common/services/ColorDialog.h"
#include "common/services/MessageBoxes.h"
#include "common/services/ProcessStarter.h"
#include "common/services/TagSourceSetting.h"
#include "common/services/Waiter.h"
#include "player/core/AboutBoxes.h"
#include "player/core/CommandQueue.h"
#include "player/core/Fades.h"
#include "player/core/MainLayout.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/PixelTwips.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/Transport.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/extras/AboutTexts.h"
#include "player/extras/window/modExplode.h"
#include "player/playlist/O_S_File.h"
#include "player/playlist/SearchDIR.h"
#include "player/playlist/TreeSearch.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"
#include "player/window/ButtonPictures.h"
#include "player/window/MainFormCommands.h"
#include "player/window/MediaDisplay.h"
#include "player/window/TransportBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString kProgramTitle = QStringLiteral("Velmora98");
// Asked for each time: the menu's caption is in the user's language.
QString HidePlaylistCaption() {
    return MainMenu::tr("Hide &Playlist");
}
QString ShowPlaylistCaption() {
    return MainMenu::tr("Show &Playlist");
}
// A copy of the player started from the player is a player of its own, not a hand-over.
const QString kNewInstance = QStringLiteral("--new-instance");
// The transport row at the foot of the component's area; the display has the rest.
constexpr int kTransportHeight = 20;

// The parent owns the button and nothing is placed here; LayOut gives it its geometry. With
// Qt::TabFocus a mouse click leaves the focus where it was, and the keyboard can still reach the
// button.
QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& icon,
                           const QString& toolTip) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIcon(icon);
    button->setToolTip(toolTip);
    // A picture says nothing to a screen reader; without a name of its own the button would
    // take the frame's, the track's name.
    button->setAccessibleName(toolTip);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QScrollBar* Bar(QWidget* parent, const char* name, int minimum, int maximum, int small, int large,
                int value) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1StringView(name));
    // The range has to come before the value: a scroll bar clamps its value to the range it has at
    // that moment, 0 to 99 unless set, so a larger starting value would be cut down.
    bar->setRange(minimum, maximum);
    bar->setSingleStep(small);
    bar->setPageStep(large);
    bar->setValue(value);
    bar->setFocusPolicy(Qt::TabFocus);
    return bar;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1StringView(name));
    return frame;
}

} // namespace

// The order of the steps below is a chain of needs, since most objects are handed references to
// earlier ones: the navigator takes the media player, the model and the levels, and the module
// takes the navigator and the entry commands. The parameter `services` has been moved from by the
// time the body runs, so the body reads m_services alone.
MainForm::MainForm(PlayerServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(Fades::SpeedCaption(100));
    setWindowIcon(ButtonPictures::ProgramIcon());

    m_media = m_services.createMediaPlayer();
    m_playlistModel = std::make_unique<PlaylistModel>();
    m_levels = std::make_unique<PlaybackLevels>();
    m_navigator =
        std::make_unique<Navigator>(*m_media, *m_playlistModel, *m_services.waiter, *m_levels);
    m_transport = std::make_unique<Transport>(*m_navigator, *m_media, *m_playlistModel);
    m_entryCommands =
        std::make_unique<PlaylistCommands>(*m_playlistModel, *m_navigator, *m_services.messages);
    m_module = std::make_unique<Main_Module>(*m_media, *m_navigator, *m_entryCommands,
                                             *m_services.settings);
    // The DPI is handed over before ApplyWindowSize at the end of the constructor, which asks the
    // module how many twips make a pixel. A twip is 1/1440 inch, so at 96 DPI a pixel is 15 twips.
    m_module->SetScreenDpi(LogicalDpiX(), LogicalDpiY());
    m_trees = std::make_unique<TreeSearch>(*m_services.waiter);
    m_queue = std::make_unique<CommandQueue>(*m_services.waiter);
    m_search = std::make_unique<SearchDIR>(*m_entryCommands, *m_trees, *m_services.messages,
                                           *m_services.files, *m_services.folders);
    m_playlistFile = std::make_unique<O_S_File>(*m_entryCommands, *m_playlistModel,
                                                *m_services.messages, *m_services.files, *m_trees);
    // A callback and not a value, so the playlist file can ask for the tag source and code page in
    // force when it needs them.
    m_playlistFile->SetTagReading([this] { return CurrentTagReading(); });
    // The menu precedes the playlist window, which takes the actions MP_ADD and MP_REMOVE from it,
    // and the controls precede the commands, which are given pointers to the bars and fade
    // buttons.
    m_menu = BuildMainMenu(*menuBar(), *this);
    BuildControls();
    m_playlist = std::make_unique<Playlist>(*m_playlistModel, m_menu.MP_ADD, m_menu.MP_REMOVE);
    m_commands = std::make_unique<MainFormCommands>(
        MainFormCommands::Controls{this, m_volumeH, m_playrateH, m_fadeIn, m_fadeOut,
                                   m_playlist.get()},
        m_menu, *m_module, *m_navigator, *m_media, *m_playlistModel, *m_levels, m_services,
        [this] { ExplodeForm(*this, *m_services.waiter, 25, 0, ExplodeFrameMs()); });
    menuBar()->setCornerWidget(new CodePageLabel(*m_services.settings, *m_menu.MP_TCP, this));
    ConnectMenu();
    ConnectPlaylist();
    ConnectPlayer();
    ConnectTransport();
    ConnectPlaylistFile();
    // Comes last because sizing needs the finished menu bar for its height and the finished
    // controls for LayOut.
    ApplyWindowSize();
}

MainForm::~MainForm() {
    // The commands work on the controls, the playlist, the controller and the component.
    m_commands.reset();
    // The component may report a last state change while it goes; the window no longer cares.
    if (m_media) {
        m_media->disconnect(this);
    }
    // The display draws what the component says: it goes first, then the component, whose
    // engine may still draw into the display's window until it has stopped.
    m_playlist.reset();
    // From here each object goes before the ones it was given by reference: the file and search
    // commands before the tree search, the module before the entry commands and the navigator, and
    // those before the levels, the model and the media player. A new member has to be slotted in
    // by the same rule.
    m_playlistFile.reset();
    m_search.reset();
    m_queue.reset();
    m_trees.reset();
    m_module.reset();
    m_entryCommands.reset();
    m_transport.reset();
    m_navigator.reset();
    m_levels.reset();
    m_playlistModel.reset();
    m_media.reset();
}

// Creates the widgets without geometry, each owned by its parent, and sets the starting state. It
// needs the media player and the levels to exist already, because the display refers to the one
// and the bars take their first values from the other.
void MainForm::BuildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(m_client);

    m_player1 = Frame(m_client, "Player1", QString());
    QPalette teal = m_player1->palette();
    teal.setColor(QPalette::WindowText, QColor(0x00, 0x40, 0x40)); // 0x00404000 as BGR
    m_player1->setPalette(teal);

    m_component = new QWidget(m_player1);
    m_component->setObjectName(QStringLiteral("AMov1"));
    m_display = new MediaDisplay(*m_media, m_component);
    m_transportBar = new TransportBar(m_component);
    auto* stack = new QVBoxLayout(m_component);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_display, 1);
    stack->addWidget(m_transportBar);
    m_transportBar->setFixedHeight(kTransportHeight);
    // The display says which window video belongs in, and this connection is how the media player
    // learns of it and of later changes.
    connect(m_display, &MediaDisplay::VideoWindowChanged, m_media.get(),
            &MediaPlayer::SetVideoWindow);
    connect(m_media.get(), &MediaPlayer::StateChange, this, [this] { LayOut(); });
    // A box that does not wait: playback goes on while the user reads it.
    connect(m_media.get(), &MediaPlayer::Notice, this, [this](const QString& text) {
        m_services.messages->Notify(MessageBoxes::Icon::Exclamation, kProgramTitle, text);
    });

    m_fadeOut =
        PictureButton(m_player1, "F_Out", ButtonPictures::FadeOut(), tr("Fade Out Current Song"));
    m_fadeIn =
        PictureButton(m_player1, "F_IN", ButtonPictures::FadeIn(), tr("Fade In Current Song"));
    const QFont small(QStringLiteral("Arial"), 7);
    m_fadeOut->setFont(small);
    m_fadeIn->setFont(small);

    m_volumeF = Frame(m_player1, "VolumeF", tr("Volume"));
    m_volumeF->setToolTip(tr("Select waveOutSetVolume:"));
    // The bar is not yet connected to the levels, so giving it the present volume sends nothing
    // back. MainFormCommands makes the two-way connection later. The same holds for the rate bar.
    m_volumeH = Bar(m_volumeF, "VolumeH", PlaybackLevels::kVolumeMinimum,
                    PlaybackLevels::kVolumeMaximum, 150, 1000, m_levels->Volume());
    m_playrateF = Frame(m_player1, "PlayrateF", tr("Playrate:"));
    m_playrateF->setToolTip(tr("Select Playrate:"));
    m_playrateH = Bar(m_playrateF, "PlayrateH", PlaybackLevels::kRateMinimum,
                      PlaybackLevels::kRateMaximum, 1, 15, m_levels->Rate());
    m_volumeH->setAccessibleName(QStringLiteral("Volume"));
    m_playrateH->setAccessibleName(QStringLiteral("Playrate:"));

    m_back1 = PictureButton(m_player1, "Back1", ButtonPictures::Previous(), tr("Previous Track"));
    m_for1 = PictureButton(m_player1, "For1", ButtonPictures::Next(), tr("Next Track"));
    QFont bold(QStringLiteral("MS Sans Serif"), 10);
    bold.setBold(true);
    for (QPushButton* button : {m_back1, m_for1}) {
        button->setFont(bold);
        button->setEnabled(false); // until the playlist has entries
    }
}

void MainForm::ConnectMenu() {
    const MainMenu& m = m_menu;
    // This copy keeps running beside the new one, unlike the navigator's NewInstanceRequested in
    // ConnectPlayer, which starts a copy and quits.
    connect(m.MP_NI, &QAction::triggered, this,
            [this] { StartSibling(QStringLiteral("velmora"), {kNewInstance}); });
    // Goes through closeEvent like the window's own close button, so the checks and the animation
    // there apply here too.
    connect(m.MP_EX, &QAction::triggered, this, &MainForm::close);
    connect(m.MP_HSP, &QAction::triggered, this, [this] { TogglePlaylistVisible(false); });

    // Qt has already flipped the check when `triggered` arrives: the check is the new state.
    connect(m.MP_AS, &QAction::triggered, m_navigator.get(), &Navigator::SetAutoStart);
    // The check follows a change made elsewhere in the program. This cannot loop, because
    // setChecked does not emit `triggered`; only a user's click or trigger() does.
    connect(m_navigator.get(), &Navigator::AutoStartChanged, m.MP_AS, &QAction::setChecked);
    connect(m.MP_PNT, &QAction::triggered, m_module.get(), &Main_Module::SetPlayNextWhenFadeOut);
    connect(m_module.get(), &Main_Module::PlayNextWhenFadeOutChanged, m.MP_PNT,
            &QAction::setChecked);
    connect(m.MP_FC, &QAction::triggered, this, [this] { ChooseDisplayColor(true); });
    connect(m.MP_BC, &QAction::triggered, this, [this] { ChooseDisplayColor(false); });
    // The three toggles keep their checks themselves: Qt flips a checkable entry on a click,
    // so the handlers read the new check and act on it.
    connect(m.MP_PTM, &QAction::triggered, this, [this] {
        SetTopMost(*this, m_menu.MP_PTM->isChecked());
        // The other window's setting is applied again after either one changes, whichever way it
        // changed. With both checks set, clearing MP_PTM calls SetTopMost with false for this
        // window and then with true for the playlist, so each window ends as its own check says.
        if (m_menu.MP_LTM->isChecked()) {
            SetTopMost(*m_playlist, true);
        }
    });
    connect(m.MP_LTM, &QAction::triggered, this, [this] {
        SetTopMost(*m_playlist, m_menu.MP_LTM->isChecked());
        if (m_menu.MP_PTM->isChecked()) {
            SetTopMost(*this, true);
        }
    });

    connect(m.MP_QU, &QAction::triggered, this,
            [this] { StartSibling(QStringLiteral("quillet")); });
    connect(m.MP_DO, &QAction::triggered, this,
            [this] { StartSibling(QStringLiteral("dorvane")); });

    connect(m.MP_HE, &QAction::triggered, this, [this] {
        m_services.messages->Show(MessageBoxes::Icon::Exclamation, kProgramTitle,
                                  tr("Read the readme.txt file for more informations"));
    });
    connect(m.MP_CT, &QAction::triggered, this, [this] {
        m_services.messages->Show(MessageBoxes::Icon::Information, AboutTexts::ContactTitle(),
                                  AboutTexts::ContactText());
    });
    connect(m.MP_AB, &QAction::triggered, this, [this] { m_services.about->ShowOval(); });
    connect(m.MP_ACW98, &QAction::triggered, this, [this] { m_services.about->ShowScalloped(); });
    connect(m.MP_RENA, &QAction::triggered, this, [this] {
        m_services.messages->Show(MessageBoxes::Icon::Information, AboutTexts::QuilletTitle(),
                                  AboutTexts::QuilletText());
    });
    connect(m.MP_SC, &QAction::triggered, this, [this] {
        m_services.messages->Show(MessageBoxes::Icon::Information, AboutTexts::DorvaneTitle(),
                                  AboutTexts::DorvaneText());
    });
}

// Commands that add or remove entries go to PlaylistCommands, while order and selection go
// straight to the model. The playlist window and its list only ask, by signals, for what needs the
// rest of the player.
void MainForm::ConnectPlaylist() {
    const MainMenu& m = m_menu;
    const Playlist::Menu& p = m_playlist->Menus();
    PlaylistCommands* commands = m_entryCommands.get();
    PlaylistModel* model = m_playlistModel.get();
    PlaylistView* list = m_playlist->List1();

    connect(m.MP_SEL, &QAction::triggered, commands, &PlaylistCommands::RemoveSelected);
    connect(m.MP_ALL, &QAction::triggered, commands, &PlaylistCommands::RemoveAll);
    connect(m.MP_ABS, &QAction::triggered, commands, &PlaylistCommands::RemoveAllButSelected);
    connect(m.MP_DF, &QAction::triggered, commands, &PlaylistCommands::RemoveDeadFiles);

    connect(p.MP_NPL, &QAction::triggered, commands, &PlaylistCommands::NewPlaylist);
    connect(p.PL_RE, &QAction::triggered, model, &PlaylistModel::Reverse);
    connect(p.MP_SA, &QAction::triggered, model, &PlaylistModel::SelectAll);
    connect(p.PL_IS, &QAction::triggered, model, &PlaylistModel::InvertSelection);
    connect(p.PL_UA, &QAction::triggered, model, &PlaylistModel::UnselectAll);
    connect(p.MP_DM, &QAction::triggered, this, [this] { m_playlist->DockBelow(*this); });
    connect(m_playlist.get(), &Playlist::MoveUpRequested, model, &PlaylistModel::MoveSelectedUp);
    connect(m_playlist.get(), &Playlist::MoveDownRequested, model,
            &PlaylistModel::MoveSelectedDown);
    connect(m_playlist.get(), &Playlist::CloseRequested, this,
            [this] { TogglePlaylistVisible(true); });

    connect(list, &PlaylistView::RemoveRequested, commands, &PlaylistCommands::RemoveSelected);
    connect(list, &PlaylistView::PlayRequested, m_navigator.get(), &Navigator::PlaySelected);
    // The list's requests go through the menu actions instead of calling SearchDIR directly.
    // SetSearching disables those actions during a search, and trigger() on a disabled action does
    // nothing, so one switch stops both routes.
    connect(list, &PlaylistView::AddFilesRequested, m.MP_AF, &QAction::trigger);
    connect(list, &PlaylistView::AddDirectoryRequested, m.MP_AD, &QAction::trigger);
}

// Both settings are read from the store on each call and nothing is kept here, so a caller that
// needs the two to agree should use one returned value throughout.
TagReading MainForm::CurrentTagReading() const {
    return {TagSourceSetting(*m_services.settings).Read(),
            CodePageSetting(*m_services.settings).Read()};
}

void MainForm::ConnectPlayer() {
    Navigator* navigator = m_navigator.get();
    connect(m_for1, &QPushButton::clicked, navigator, &Navigator::NextTrack);
    connect(m_back1, &QPushButton::clicked, navigator, &Navigator::PreviousTrack);
    connect(m_display, &MediaDisplay::DoubleClicked, navigator, &Navigator::DblClick);

    connect(navigator, &Navigator::Player1Caption, m_player1, &QGroupBox::setTitle);
    // The display names the track by its tag where the user reads tags past ID3v1.
    connect(navigator, &Navigator::Player1Caption, m_display, [this](const QString& caption) {
        const TagReading reading = CurrentTagReading();
        const QString path = m_media->MediaPath();
        // The file is read for its tags only when the source goes past Id3v1Only and a file is
        // loaded. In the other cases, and when the tags give no artist and title, the display
        // falls back to the navigator's caption. The frame's own title takes the plain caption
        // either way.
        const QString tagged = reading.source == common::TagSource::Id3v1Only || path.isEmpty()
                                   ? QString()
                                   : TrackTags::Read(path, reading).ArtistAndTitle();
        m_display->SetTitle(tagged.isEmpty() ? caption : tagged);
    });
    // The entry in bold is the current track while it is what the component holds.
    const auto markCurrent = [this] {
        // The index alone is not enough, since the list may have changed under it. The bounds are
        // tested before TextAt: with 3 entries and a track of 3 the test stops there and -1 is
        // passed, meaning no entry. An index in range whose text differs from the loaded path gets
        // no mark either.
        const qint32 track = m_navigator->CurrentTrack();
        const bool loaded = track >= 0 && track < m_playlistModel->Count() &&
                            !m_media->MediaPath().isEmpty() &&
                            m_playlistModel->TextAt(track) == m_media->MediaPath();
        m_playlist->List1()->SetCurrentEntry(loaded ? track : -1);
    };
    // The mark depends on the track number, the list's contents and the loaded file, and each can
    // change without the others. The same check therefore runs on signals from all three, and
    // running it more than once does no harm.
    connect(navigator, &Navigator::CurrentTrackChanged, this, markCurrent);
    connect(navigator, &Navigator::Player1Caption, this, markCurrent);
    connect(m_playlistModel.get(), &PlaylistModel::FlagsChanged, this, markCurrent);
    connect(m_playlistModel.get(), &PlaylistModel::rowsRemoved, this, markCurrent);
    connect(m_media.get(), &MediaPlayer::StateChange, this, markCurrent);
    // Both track buttons start disabled in BuildControls, and this signal is what switches them,
    // always as a pair.
    connect(navigator, &Navigator::TrackButtonsEnabled, this, [this](bool enabled) {
        m_for1->setEnabled(enabled);
        m_back1->setEnabled(enabled);
    });
    connect(navigator, &Navigator::NewInstanceRequested, this, [this] {
        StartSibling(QStringLiteral("velmora"), {kNewInstance});
        // At once: no closing animation, no closing handler.
        m_closing = true;
        // With m_closing set, closeEvent ignores any close event that quitting brings, so the
        // animation cannot start. Ending the waiter comes before quitting so that waits still in
        // progress give way first.
        m_services.waiter->End();
        m_services.quit();
    });
}

void MainForm::ConnectTransport() {
    Transport* transport = m_transport.get();
    TransportBar* bar = m_transportBar;
    connect(bar, &TransportBar::PlayPauseClicked, transport, &Transport::PlayPause);
    connect(bar, &TransportBar::StopClicked, transport, &Transport::Stop);
    connect(bar, &TransportBar::SeekRequested, transport, &Transport::SeekTo);
    connect(m_display, &MediaDisplay::TimesChanged, bar, &TransportBar::SetTimes);
    connect(m_media.get(), &MediaPlayer::StateChange, bar, [this](int, int newState) {
        m_transportBar->SetRunning(newState == MediaPlayer::Running);
        // Whether seeking is possible is asked again at each state change, because the answer
        // belongs to what is loaded at that moment.
        m_transportBar->SetSeekable(m_transport->CanSeek());
    });
    // Space plays and pauses in both windows, whatever has the focus there.
    for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_playlist.get())}) {
        // Qt::WindowShortcut answers only while its own window is active, so each window gets a
        // shortcut of its own. Shortcuts are matched before the focused control sees the key,
        // which means Space does not press a button that has the focus.
        auto* space = new QShortcut(QKeySequence(Qt::Key_Space), window);
        space->setContext(Qt::WindowShortcut);
        connect(space, &QShortcut::activated, transport, &Transport::PlayPause);
    }
}

// Seeks by kStepSeconds, back for Left and forward for Right. The modifiers must be exactly none,
// so Ctrl+Left goes on to the base class, as does an arrow from the numeric keypad, which carries
// KeypadModifier.
void MainForm::keyPressEvent(QKeyEvent* event) {
    // The arrows reach the window when the focused control has no use for them (a bar has).
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        m_transport->SeekBy(event->key() == Qt::Key_Left ? -Transport::kStepSeconds
                                                         : Transport::kStepSeconds);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainForm::ConnectPlaylistFile() {
    const MainMenu& m = m_menu;
    const Playlist::Menu& p = m_playlist->Menus();
    SearchDIR* search = m_search.get();
    O_S_File* file = m_playlistFile.get();
    connect(m.MP_AF, &QAction::triggered, search, &SearchDIR::AddFiles);
    connect(m.MP_AD, &QAction::triggered, search, &SearchDIR::AddDirectory);
    // SearchDIR and O_S_File were both given this tree search, so the one connection covers a
    // search started by either.
    connect(m_trees.get(), &TreeSearch::SearchingChanged, this, &MainForm::SetSearching);
    // The same commands from the main window's "&File" menu and the playlist window's.
    for (QAction* open : {m.MP_OP, p.PL_OP}) {
        connect(open, &QAction::triggered, file, &O_S_File::OpenPlaylist);
    }
    for (QAction* save : {m.MP_SP, p.PL_SP}) {
        connect(save, &QAction::triggered, file, &O_S_File::SavePlaylist);
    }
    for (QAction* saveAs : {m.MP_SPA, p.PL_SAS}) {
        connect(saveAs, &QAction::triggered, file, &O_S_File::SaveAsCommand);
    }
}

void MainForm::SetSearching(bool searching) {
    // While a tree is searched the windows repaint, but nothing may change the playlist.
    if (searching) {
        // The cursor lasts as long as this object: creating it starts the busy display, and the
        // reset in the other branch ends it.
        m_busyCursor = std::make_unique<WaitCursor>();
    } else {
        m_busyCursor.reset();
    }
    const MainMenu& m = m_menu;
    // At the end of a search all of these are enabled whatever they were before. An action that
    // must stay disabled for some other reason would need its own condition here.
    for (QAction* command :
         {m.MP_OP, m.MP_SP, m.MP_SPA, m.MP_AF, m.MP_AD, m.MP_ALL, m.MP_ABS, m.MP_SEL, m.MP_DF}) {
        command->setEnabled(!searching);
    }
    // The playlist window's own actions are not in the list above; the window is disabled as a
    // whole instead, which also keeps the user from editing or reordering entries in it.
    m_playlist->setEnabled(!searching);
}

// Works out the client area from the layout in twips and fixes the window around it, so the user
// cannot resize it. It runs in the constructor and again from OpenMainWindow, just before the
// window appears.
void MainForm::ApplyWindowSize() {
    const int tx = m_module->PixelTwipsX();
    const int ty = m_module->PixelTwipsY();
    const MainLayout layout = ComputeMainLayout(tx, ty);
    const QSize client = TwipsToPixels(QRectF(QPointF(0, 0), layout.client), tx, ty).size();
    m_client->setFixedSize(client);
    // The menu bar sits inside the window, above the client area.
    const int menuHeight = menuBar()->heightForWidth(client.width());
    // The height asked for is the one at this width, as a narrow menu bar may wrap onto a second
    // row. An answer of zero or less means there is none, and the size hint stands in for it.
    setFixedSize(client.width(),
                 client.height() + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
    // Called directly because the fixed size may bring no resize event at this point: a hidden
    // window gets its event later, and an unchanged size brings none.
    LayOut();
}

// Places every control from a freshly computed layout, so it can be called at any time and
// repeatedly. A resize may arrive before BuildControls has run, when m_player1 is still null. The
// display and the transport row are missing here because the box layout inside m_component places
// them.
void MainForm::LayOut() {
    if (isMinimized() || m_player1 == nullptr) {
        return;
    }
    const int tx = m_module->PixelTwipsX();
    const int ty = m_module->PixelTwipsY();
    const MainLayout l = ComputeMainLayout(tx, ty);
    const auto px = [tx, ty](const QRectF& twips) { return TwipsToPixels(twips, tx, ty); };
    m_player1->setGeometry(px(l.Player1));
    m_component->setGeometry(px(l.AMov1));
    m_back1->setGeometry(px(l.Back1));
    m_for1->setGeometry(px(l.For1));
    m_volumeF->setGeometry(px(l.VolumeF));
    // Geometry is relative to the parent widget, and the bar is a child of the volume frame, so
    // this rectangle is measured from the frame's corner and not the window's. The rate bar works
    // the same way.
    m_volumeH->setGeometry(px(l.VolumeH));
    m_playrateF->setGeometry(px(l.PlayrateF));
    m_playrateH->setGeometry(px(l.PlayrateH));
    m_fadeIn->setGeometry(px(l.F_IN));
    m_fadeOut->setGeometry(px(l.F_Out));
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

void MainForm::closeEvent(QCloseEvent* event) {
    // While the About window is up the user can do nothing but click it away.
    if (!isEnabled() || m_closing) {
        event->ignore();
        return;
    }
    // Set before the animation, which takes time and waits: a second close request arriving
    // meanwhile is ignored above instead of starting another. It is never cleared again.
    m_closing = true;
    ExplodeForm(*this, *m_services.waiter, 25, 0, ExplodeFrameMs());
    event->accept();
    // Nothing is saved or asked, and no other window's closing handler runs. Every wait still
    // running below this handler, a fade's or a load's, returns at once.
    m_services.waiter->End();
    m_services.quit();
}

void MainForm::StartUp() {
    // The window passes itself as the StartUpHost. That base is private, so the conversion works
    // in here but not for outside callers, who have to go through this method.
    m_module->StartUp(*this);
}

// Looks for the program by its bare name in the player's own directory, not along the search path.
void MainForm::StartSibling(const QString& name, const QStringList& arguments) {
    // A missing program is ignored: the result is not looked at.
    (void)m_services.processes->StartDetached(QDir(m_services.programDirectory).filePath(name),
                                              arguments);
}

void MainForm::ChooseDisplayColor(bool foreground) {
    // No value means no colour was chosen, and the display colours then stay as they are.
    if (const std::optional<quint32> color = m_services.colors->ChooseColor()) {
        m_module->SetDisplayColor(foreground, *color);
    }
}

// The menu entry's caption is the only record of whether the playlist is shown: "hide" means it is
// visible, and any other text counts as hidden. Code that shows or hides the playlist elsewhere
// must change the caption too, or the next call goes the wrong way. When the request came from the
// playlist window, this window is activated, since the one the user was in has just gone.
void MainForm::TogglePlaylistVisible(bool fromPlaylist) {
    if (m_menu.MP_HSP->text() != HidePlaylistCaption()) {
        m_playlist->show();
        m_menu.MP_HSP->setText(HidePlaylistCaption());
        return;
    }
    m_menu.MP_HSP->setText(ShowPlaylistCaption());
    m_playlist->hide();
    if (fromPlaylist) {
        activateWindow();
    }
}

// A negative explodeFrameMs in the services asks for the screen's pace, while zero or more is used
// as given. The division drops the remainder, so a refresh of 17 ms gives frames of 8 ms.
int MainForm::ExplodeFrameMs() const {
    // Two frames a screen refresh: the twelve frames take about a tenth of a second, which the
    // eye still follows as the window opening, where one a refresh kept the user waiting a fifth
    // of a second before anything else of the player could show.
    return m_services.explodeFrameMs >= 0 ? m_services.explodeFrameMs : ScreenFrameMs(*this) / 2;
}

// Without a screen to ask, the usual 96 DPI is assumed, so the twips conversion still has a usable
// value.
double MainForm::LogicalDpiX() const {
    const QScreen* s = screen();
    return s != nullptr ? s->logicalDotsPerInchX() : 96.0;
}

double MainForm::LogicalDpiY() const {
    const QScreen* s = screen();
    return s != nullptr ? s->logicalDotsPerInchY() : 96.0;
}

void MainForm::MakeMainWindowTopMost() {
    SetTopMost(*this, true);
}

// The size is settled first so that the animation opens onto the final window. The 1 asks for
// opening, where the closing calls pass 0. Clearing the mask afterwards makes the whole window
// visible, whatever shape the animation left, and the update repaints it.
void MainForm::OpenMainWindow() {
    ApplyWindowSize();
    ExplodeForm(*this, *m_services.waiter, 25, 1, ExplodeFrameMs());
    clearMask();
    update();
}

void MainForm::ShowPlaylist() {
    m_playlist->ShowBelow(*this, m_module->PixelTwipsX(), m_module->PixelTwipsY());
}

void MainForm::ShowSplash() {
    // The splash is the box behind the menu's MP_AB, so triggering the action shows it. The call
    // returns when ShowOval does, which is what holds up the start-up sequence.
    m_menu.MP_AB->trigger();
}

void MainForm::FocusMainWindow() {
    activateWindow();
    // The window itself takes the focus, not one of its controls, so the arrow keys go straight to
    // keyPressEvent and seek.
    setFocus();
}

void MainForm::TogglePlayNextTrackWhenFadeOut() {
    // Triggering flips the check and runs the connected handler, where setChecked would change the
    // check alone. It is a toggle, so a second call undoes the first. The two top-most toggles
    // below rely on the same behaviour.
    m_menu.MP_PNT->trigger();
}

void MainForm::TogglePlayerTopMost() {
    m_menu.MP_PTM->trigger();
}

void MainForm::TogglePlaylistTopMost() {
    m_menu.MP_LTM->trigger();
}
