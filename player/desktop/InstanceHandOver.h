#pragma once

#include "player/desktop/PlayerCommandLine.h"

#include <QString>

class InstanceBus;

// Whether this `velmora` becomes a player or gives its command line to the one already running.
class InstanceHandOver {
public:
    enum class Outcome { StartHere, HandedOver };

    // Relative paths are made absolute against `workingDirectory` before they leave, since the
    // running player has a directory of its own.
    [[nodiscard]] static Outcome Run(const PlayerCommandLine::Parsed& parsed,
                                     const QString& workingDirectory, InstanceBus& bus);
};
