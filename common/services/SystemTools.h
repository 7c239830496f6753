#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the suite does to the machine itself. Only the real implementation touches the system;
// tests use a double. The tools past PowerOff have a default that does nothing and says so,
// so that the doubles of programs which only switch the machine off need not know them.
class SystemTools {
public:
    // The desktop's settings programs the player offers.
    enum class Applet { Audio, Screen, SystemInfo };

    struct AppletStart {
        bool started = false;
        QString program;       // the program that was started
        QStringList lookedFor; // every program searched for, in order
    };

    virtual ~SystemTools() = default;

    // Asks the system to switch the machine off now, without waiting for the answer: the system
    // may ask the user for a password first. `refused` gets the reason if it says no.
    virtual void PowerOff(std::function<void(const QString& reason)> refused) = 0;

    // Hides or shows the desktop's panels (task bars and docks). The number of panel windows
    // found: 0 where the desktop has none, or none that a program may reach.
    virtual int SetPanelsVisible(bool visible) {
        (void)visible;
        return 0;
    }

    // Starts the first of the desktop's settings programs for `applet` that is installed.
    [[nodiscard]] virtual AppletStart StartApplet(Applet applet) {
        (void)applet;
        return {};
    }
};
