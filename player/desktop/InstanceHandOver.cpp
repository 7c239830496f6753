#include "player/desktop/InstanceHandOver.h"

#include "player/core/paths/PathBytes.h"
#include "player/desktop/InstanceBus.h"

InstanceHandOver::Outcome InstanceHandOver::Run(const PlayerCommandLine::Parsed& parsed,
                                                const QString& workingDirectory, InstanceBus& bus) {
    // A second player of its own takes over the name when the first one ends.
    if (parsed.newInstance) {
        bus.QueueForName();
        return Outcome::StartHere;
    }
    switch (bus.ClaimName()) {
    case InstanceBus::Claim::Owner:
    case InstanceBus::Claim::NoBus:
        return Outcome::StartHere;
    case InstanceBus::Claim::Taken:
        break;
    }
    QStringList absolute;
    absolute.reserve(parsed.arguments.size());
    for (const QString& argument : parsed.arguments) {
        // D-Bus carries UTF-8 only: a name in other bytes goes as its file:// URI.
        const QString path = PlayerCommandLine::Absolute(argument, workingDirectory);
        absolute << (PathIsUtf8(path) ? path : QString::fromLatin1(FileUriFromPath(path)));
    }
    if (bus.HandOver(absolute, parsed.commands)) {
        return Outcome::HandedOver;
    }
    // A player that does not answer is no reason to play nothing.
    bus.QueueForName();
    return Outcome::StartHere;
}
