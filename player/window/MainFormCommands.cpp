/*
 * Connects the main window's bars, fade buttons and remaining menu entries to the objects that
 * carry them out: the fades, the tag editor and the system tools, which it creates, and the levels
 * and settings, which it is given. Nearly all the work is done once, in the constructor;
 * afterwards everything runs from signals. The code page and tag source are not kept here but read
 * from the settings store when needed and written back when the user chooses. The controls, menu
 * and player objects must therefore exist before this one and outlast it.
 */
#include "player/window/MainFormCommands.h"

#include "common/desktop/CodePageMenu.h"
#include "common/desktop/TagSourceMenu.h"
#include "common/services/Clock.h"
#include "common/services/CodePageSetting.h"
#include "common/services/InputBox.h"
#include "common/services/MessageBoxes.h"
#include "common/services/SettingsStore.h"
#include "common/services/TagSourceSetting.h"
#include "common/services/Waiter.h"
#include "player/core/Fades.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/extras/window/SystemToolCommands.h"
#include "player/playlist/window/Playlist.h"
#include "player/tags/PlayerTagEditorHost.h"
#include "player/tags/TagEditor.h"
#include "player/tags/window/ID_Form.h"
#include "player/window/MainMenu.h"
#include "player/window/PlayerServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramTitle = u"Velmora98"_s;

} // namespace

MainFormCommands::MainFormCommands(const Controls& controls, const MainMenu& menu,
                                   Main_Module& module, Navigator& navigator, MediaPlayer& media,
                                   PlaylistModel& playlist, PlaybackLevels& levels,
                                   PlayerServices& services, std::function<void()> closingAnimation)
    : m_controls(controls)
    , m_services(services)
    , m_fades(std::make_unique<Fades>(module, media, levels, *services.waiter))
    , m_system(std::make_unique<SystemToolCommands>(
          *services.system, *services.messages, std::move(closingAnimation),
          // The whole window again, as after the opening animation.
          [window = controls.window] {
              window->clearMask();
              window->update();
          })) {
    // The host receives a callback for the code page, so a page chosen later in the menu applies
    // without rebuilding the host or the editor.
    m_tagHost = std::make_unique<PlayerTagEditorHost>(navigator, media, playlist, *services.waiter,
                                                      [this] { return CodePage(); });
    // The editor gets a factory instead of a form: each call makes a new ID_Form with the main
    // window as its parent, and the caller owns it.
    m_tags =
        std::make_unique<TagEditor>(*m_tagHost, *services.messages, [window = controls.window] {
            return std::make_unique<ID_Form>(window);
        });
    Fades* fades = m_fades.get();
    // The bars show the levels and report the user's moves to them.
    connect(controls.volumeH, &QScrollBar::valueChanged, &levels, &PlaybackLevels::SetVolume);
    // Bar and level are tied both ways without looping, because setValue emits valueChanged only
    // when the value differs. If the user drags the bar to 500, the level is set to 500 and
    // reported back, and the bar, already at 500, stays silent.
    connect(&levels, &PlaybackLevels::VolumeChanged, controls.volumeH, &QScrollBar::setValue);
    connect(controls.playrateH, &QScrollBar::valueChanged, &levels, &PlaybackLevels::SetRate);
    connect(&levels, &PlaybackLevels::RateChanged, controls.playrateH, &QScrollBar::setValue);
    connect(fades, &Fades::CaptionRequested, controls.window, &QWidget::setWindowTitle);
    connect(fades, &Fades::NoFileToFade, this, [this](const QString& text) {
        m_services.messages->Show(MessageBoxes::Icon::Information, kProgramTitle, text);
    });
    // A fade does not change the track itself; it asks, and the navigator moves on just as it does
    // for the Next button.
    connect(fades, &Fades::NextTrackRequested, &navigator, &Navigator::NextTrack);
    connect(controls.fadeIn, &QPushButton::clicked, fades, &Fades::FadeIn);
    connect(controls.fadeOut, &QPushButton::clicked, fades, &Fades::FadeOut);
    connect(menu.MP_SFIT, &QAction::triggered, this, [this] { AskFadeTime(true); });
    connect(menu.MP_SFOT, &QAction::triggered, this, [this] { AskFadeTime(false); });

    connect(menu.MP_ETI, &QAction::triggered, this, [this] { m_tags->EditLoadedFile(); });
    CodePageMenu* codePages = menu.MP_TCP;
    // The check is set each time the menu is about to open, since the stored page may have been
    // changed by another program in the meantime. The tag source menu below does the same.
    connect(codePages, &QMenu::aboutToShow, codePages,
            [this, codePages] { codePages->SetPage(CodePage()); });
    connect(codePages, &CodePageMenu::PageChosen, this,
            [this](common::CodePage page) { CodePageSetting(*m_services.settings).Write(page); });
    TagSourceMenu* tagSources = menu.MP_TSRC;
    connect(tagSources, &QMenu::aboutToShow, tagSources, [this, tagSources] {
        tagSources->SetSource(TagSourceSetting(*m_services.settings).Read());
    });
    connect(tagSources, &TagSourceMenu::SourceChosen, this, [this](common::TagSource source) {
        TagSourceSetting(*m_services.settings).Write(source);
    });
    // This entry in the playlist window's menu edits the selected entries, while MP_ETI above
    // edits the file that is loaded.
    connect(controls.playlist->Menus().MP_EID3T, &QAction::triggered, this,
            [this] { m_tags->EditSelectedEntries(); });

    QAction* taskbar = menu.MP_SHT;
    connect(taskbar, &QAction::triggered, this, [this, taskbar] {
        // The entry's caption carries the state: the present text goes in and the text for the new
        // state comes back. Changing this caption anywhere else would upset the next toggle.
        taskbar->setText(m_system->ToggleTaskbar(taskbar->text()));
        m_controls.window->activateWindow();
    });
    connect(menu.MP_SD, &QAction::triggered, this, [this] { m_system->FastShutDown(); });
    connect(menu.MP_CAS, &QAction::triggered, this,
            [this] { m_system->StartApplet(SystemTools::Applet::Audio); });
    connect(menu.MP_CDS, &QAction::triggered, this,
            [this] { m_system->StartApplet(SystemTools::Applet::Screen); });
    connect(menu.MP_SI, &QAction::triggered, this,
            [this] { m_system->StartApplet(SystemTools::Applet::SystemInfo); });
    connect(menu.MP_CWL, &QAction::triggered, this, [this] { m_system->ChangeWindowsLogo(); });
}

// Defined here and not in the header because deleting through a unique_ptr needs the complete
// type, and the headers of Fades, TagEditor and the others are included in this file.
MainFormCommands::~MainFormCommands() = default;

// The answer goes to the fades exactly as it was entered. Nothing is checked here, so empty or
// non-numeric text is for the two setters to deal with.
void MainFormCommands::AskFadeTime(bool fadeIn) {
    // The proposal is always the default, whatever the present setting.
    if (fadeIn) {
        m_fades->SetFadeInTimeFromAnswer(m_services.input->Ask(
            kProgramTitle, tr("Enter Fade In Time (milliseconds):"), u"4000"_s));
    } else {
        m_fades->SetFadeOutTimeFromAnswer(m_services.input->Ask(
            kProgramTitle, tr("Enter Fade Out Time (milliseconds):"), u"8000"_s));
    }
}

// Within this class the name CodePage means this function, which is why the type is written
// common::CodePage throughout.
common::CodePage MainFormCommands::CodePage() const {
    return CodePageSetting(*m_services.settings).Read();
}
