#pragma once

#include <QStringList>

// The session bus as one player per desktop needs it: the player's own name on it, and the
// player that holds the name.
class InstanceBus {
public:
    enum class Claim {
        Owner, // this process holds the name now
        Taken, // another player holds it
        NoBus,
    };

    virtual ~InstanceBus() = default;

    // Takes the name when nobody holds it.
    [[nodiscard]] virtual Claim ClaimName() = 0;
    // Takes the name as soon as its holder lets it go.
    virtual void QueueForName() = 0;
    // Asks the holder to open `arguments` (absolute paths and URIs, in order), bringing its
    // window up, then to run `commands`. With neither it only brings the window up; commands
    // alone leave the window as it is. False when it did not answer in time.
    [[nodiscard]] virtual bool HandOver(const QStringList& arguments,
                                        const QStringList& commands) = 0;
};
