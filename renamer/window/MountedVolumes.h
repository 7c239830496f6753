#pragma once

#include "renamer/window/Volumes.h"

// The root, the home file systems and removable media; not the system's own mounts.
class MountedVolumes : public Volumes {
public:
    [[nodiscard]] QStringList Mounted() const override;
};
