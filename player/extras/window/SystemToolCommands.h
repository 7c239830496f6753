#pragma once

#include "common/services/SystemTools.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class MessageBoxes;

// The player's system tools: the task bar, the fast shut-down, the three settings programs and
// the logo entry. Each is one command of the main window's menus; what it does to the machine
// goes through SystemTools.
class SystemToolCommands {
public:
    // `closingAnimation` closes the main window before a power-off; `reopen` brings it back
    // whole when the system refuses.
    SystemToolCommands(SystemTools& tools, MessageBoxes& messages,
                       std::function<void()> closingAnimation, std::function<void()> reopen);
    ~SystemToolCommands();

    // In the menu's own words, so the entry still toggles under another language.
    [[nodiscard]] static QString HideTaskbarCaption() {
        return QCoreApplication::translate("MainMenu", "Hide &Taskbar");
    }
    [[nodiscard]] static QString ShowTaskbarCaption() {
        return QCoreApplication::translate("MainMenu", "Show &Taskbar");
    }

    // Hides the task bar while the entry reads "Hide &Taskbar", shows it otherwise; the entry's
    // next caption. The caption changes even where no task bar is found.
    [[nodiscard]] QString ToggleTaskbar(const QString& caption);
    // Asks first, No the default; on Yes closes the window with its animation and asks the
    // system to switch the machine off. If the system refuses, the window comes back, the
    // player goes on and says why.
    void FastShutDown();
    void StartApplet(SystemTools::Applet applet);
    // Linux starts and stops without such a picture: the entry says so and changes nothing.
    void ChangeWindowsLogo();

    [[nodiscard]] static QString ShutDownQuestion();

private:
    SystemTools& m_tools;
    MessageBoxes& m_messages;
    std::function<void()> m_closingAnimation;
    std::function<void()> m_reopen;
    // The system answers a power-off request later; the answer must not reach a gone player.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
