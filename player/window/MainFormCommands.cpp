#include "player/window/MainFormCommands.h"

#include "common/desktop/CodePageMenu.h"
#include "common/desktop/CodePageSetting.h"
#include "common/services/Clock.h"
#include "common/services/InputBox.h"
#include "common/services/MessageBoxes.h"
#include "common/services/SettingsStore.h"
#include "common/services/Waiter.h"
#include "player/core/Fades.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/extras/window/SystemToolCommands.h"
#include "player/playlist/window/Playlist.h"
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
                                   PlaylistModel& playlist, PlayerServices& services,
                                   std::function<void()> closingAnimation,
                                   std::function<bool()> closing)
    : m_controls(controls)
    , m_navigator(navigator)
    , m_media(media)
    , m_playlist(playlist)
    , m_services(services)
    , m_fades(std::make_unique<Fades>(module, media, *services.waiter))
    , m_tags(std::make_unique<TagEditor>(
          static_cast<TagEditorHost&>(*this), *services.messages,
          [window = controls.window] { return std::make_unique<ID_Form>(window); }))
    , m_system(std::make_unique<SystemToolCommands>(*services.system, *services.messages,
                                                    std::move(closingAnimation)))
    , m_closing(std::move(closing)) {
    Fades* fades = m_fades.get();
    fades->SetEndingCheck(m_closing);
    QScrollBar* volume = controls.volumeH;
    connect(volume, &QScrollBar::valueChanged, fades, &Fades::VolumeBarChanged);
    connect(fades, &Fades::VolumeBarRequested, volume, &QScrollBar::setValue);
    connect(controls.playrateH, &QScrollBar::valueChanged, fades, &Fades::RateBarChanged);
    connect(fades, &Fades::CaptionRequested, controls.window, &QWidget::setWindowTitle);
    connect(fades, &Fades::NoFileToFade, this, [this](const QString& text) {
        m_services.messages->Show(MessageBoxes::Icon::Information, kProgramTitle, text);
    });
    connect(fades, &Fades::NextTrackRequested, this, [this] { NextTrack(); });
    connect(controls.fadeIn, &QPushButton::clicked, fades, &Fades::FadeIn);
    connect(controls.fadeOut, &QPushButton::clicked, fades, &Fades::FadeOut);
    connect(menu.MP_SFIT, &QAction::triggered, this, [this] { AskFadeTime(true); });
    connect(menu.MP_SFOT, &QAction::triggered, this, [this] { AskFadeTime(false); });

    connect(menu.MP_ETI, &QAction::triggered, this, [this] { m_tags->EditLoadedFile(); });
    CodePageMenu* codePages = menu.MP_TCP;
    connect(codePages, &QMenu::aboutToShow, codePages,
            [this, codePages] { codePages->SetPage(CodePage()); });
    connect(codePages, &CodePageMenu::PageChosen, this, [this](common::CodePage page) {
        m_services.settings->SetValue(CodePageSetting::kSection, CodePageSetting::kKey,
                                      CodePageSetting::ToStored(page));
    });
    connect(controls.playlist->Menus().MP_EID3T, &QAction::triggered, this,
            [this] { m_tags->EditSelectedEntries(); });

    QAction* taskbar = menu.MP_SHT;
    connect(taskbar, &QAction::triggered, this, [this, taskbar] {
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

MainFormCommands::~MainFormCommands() = default;

void MainFormCommands::AskFadeTime(bool fadeIn) {
    // The proposal is always the default, whatever the present setting.
    if (fadeIn) {
        m_fades->SetFadeInTimeFromAnswer(m_services.input->Ask(
            kProgramTitle, u"Enter Fade In Time (milliseconds):"_s, u"4000"_s));
    } else {
        m_fades->SetFadeOutTimeFromAnswer(m_services.input->Ask(
            kProgramTitle, u"Enter Fade Out Time (milliseconds):"_s, u"8000"_s));
    }
}

QString MainFormCommands::MediaPath() const {
    return m_media.MediaPath();
}

void MainFormCommands::SetMediaPath(const QString& path) {
    m_media.SetMediaPath(path);
}

int MainFormCommands::EntryCount() const {
    return m_playlist.Count();
}

QString MainFormCommands::Entry(int index) const {
    return m_playlist.TextAt(index);
}

bool MainFormCommands::IsSelected(int index) const {
    return m_playlist.IsSelected(index);
}

qint32 MainFormCommands::CurrentTrack() const {
    return m_navigator.CurrentTrack();
}

void MainFormCommands::SetCurrentTrack(qint32 track) {
    m_navigator.SetCurrentTrack(track);
}

void MainFormCommands::NextTrack() {
    m_navigator.NextTrack();
}

void MainFormCommands::SetPlayer1Caption(const QString& caption) {
    m_navigator.AnnounceCaption(caption);
}

bool MainFormCommands::WaitUntil(const std::function<bool()>& done) {
    m_services.waiter->WaitFor([this, &done] { return done() || m_closing(); });
    return !m_closing();
}

bool MainFormCommands::Pause(int ms) {
    Waiter& waiter = *m_services.waiter;
    const quint32 due = waiter.Time().NowMs() + static_cast<quint32>(qMax(ms, 0));
    (void)waiter.WaitUntil(m_closing, due);
    return !m_closing();
}

common::CodePage MainFormCommands::CodePage() const {
    // Read at each use: the setting is the suite's, and the renamer or the scanner may have
    // changed it.
    return CodePageSetting::FromStored(
        m_services.settings->Value(CodePageSetting::kSection, CodePageSetting::kKey));
}
