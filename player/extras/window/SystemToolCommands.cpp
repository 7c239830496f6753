/*
 * Carries out the player's system commands, leaving the work to SystemTools and the questions and
 * reports to MessageBoxes. The taskbar toggle keeps no state here, as the caption passed in tells
 * which way to go. Switching off reports a failure through a callback that may come after this
 * object is gone, which the flag behind m_alive guards against.
 */
#include "player/extras/window/SystemToolCommands.h"

#include "common/desktop/SettingsPrograms.h"
#include "common/services/MessageBoxes.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramTitle = u"Velmora98"_s;

} // namespace

SystemToolCommands::SystemToolCommands(SystemTools& tools, MessageBoxes& messages,
                                       std::function<void()> closingAnimation,
                                       std::function<void()> reopen)
    : m_tools(tools)
    , m_messages(messages)
    , m_closingAnimation(std::move(closingAnimation))
    , m_reopen(std::move(reopen)) {}

// A callback still held by PowerOff has its own copy of the m_alive pointer and reads false
// through it from now on, so it leaves the destroyed members alone.
SystemToolCommands::~SystemToolCommands() {
    *m_alive = false;
}

QString SystemToolCommands::ToggleTaskbar(const QString& caption) {
    // Any caption other than the hiding one counts as a request to show, so callers must pass back
    // the text returned last time, in the same language.
    const bool hide = caption == HideTaskbarCaption();
    (void)m_tools.SetPanelsVisible(!hide);
    return hide ? ShowTaskbarCaption() : HideTaskbarCaption();
}

QString SystemToolCommands::ShutDownQuestion() {
    return QCoreApplication::translate("SystemToolCommands",
                                       "Velmora will shut down your computer very quick.\n"
                                       "Running appz will NOT be able to save any data to disk "
                                       "!\n\n"
                                       "Do you still want to continue?");
}

void SystemToolCommands::FastShutDown() {
    // Anything but a yes returns here, before the closing animation has run.
    if (!m_messages.AskYesNoDefaultNo(MessageBoxes::Icon::Question, u"W a r n n i n g :"_s,
                                      ShutDownQuestion())) {
        return;
    }
    // The animation runs before the outcome is known, so a failure has to bring the player back
    // with m_reopen before its reason is shown.
    m_closingAnimation();
    m_tools.PowerOff([this, alive = m_alive](const QString& reason) {
        if (*alive) {
            m_reopen();
            m_messages.Show(MessageBoxes::Icon::Exclamation, kProgramTitle,
                            QCoreApplication::translate("SystemToolCommands",
                                                        "The computer was not switched off: %1")
                                .arg(reason));
        }
    });
}

void SystemToolCommands::StartApplet(SystemTools::Applet applet) {
    const SystemTools::AppletStart start = m_tools.StartApplet(applet);
    // Only a failed start is reported; lookedFor goes into the message about the missing settings
    // program.
    if (!start.started) {
        m_messages.Show(MessageBoxes::Icon::Information, kProgramTitle,
                        NoSettingsProgramMessage(applet, start.lookedFor));
    }
}

void SystemToolCommands::ChangeWindowsLogo() {
    m_messages.Show(MessageBoxes::Icon::Information, kProgramTitle,
                    QCoreApplication::translate("SystemToolCommands",
                                                "Linux shows no start-up or shut-down logo that "
                                                "Velmora could change, so nothing was changed."));
}
