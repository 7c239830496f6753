#pragma once

#include <QString>

#include <functional>

// What the suite does to the machine itself. Only the real implementation touches the system;
// tests use a double.
class SystemTools {
public:
    virtual ~SystemTools() = default;

    // Asks the system to switch the machine off now, without waiting for the answer: the system
    // may ask the user for a password first. `refused` gets the reason if it says no.
    virtual void PowerOff(std::function<void(const QString& reason)> refused) = 0;
};
