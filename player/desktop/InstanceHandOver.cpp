#include "player/desktop/InstanceHandOver.h"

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
        absolute << PlayerCommandLine::Absolute(argument, workingDirectory);
    }
    if (bus.HandOver(absolute, parsed.commands)) {
        return Outcome::HandedOver;
    }
    // A player that does not answer is no reason to play nothing.
    bus.QueueForName();
    return Outcome::StartHere;
}
