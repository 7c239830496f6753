#pragma once

#include <QString>

// What the scanner does to the machine itself. Only the real implementation touches the system.
class SystemTools {
public:
    virtual ~SystemTools() = default;

    // Asks the system to switch the machine off now; the reason when it refused, else empty.
    [[nodiscard]] virtual QString PowerOff() = 0;
};
