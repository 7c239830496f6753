#pragma once

#include <QString>
#include <QStringList>

// The places Drive1 offers: on Linux the mounted file systems a user keeps files on.
class Volumes {
public:
    virtual ~Volumes() = default;
    // Mount points, sorted; the root of the whole tree comes first.
    [[nodiscard]] virtual QStringList Mounted() const = 0;
};
