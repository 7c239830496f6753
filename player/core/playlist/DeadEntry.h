#pragma once

#include <QString>

// An entry is dead when its file cannot be opened for reading: missing, no access, or a
// directory in its place.
[[nodiscard]] bool EntryIsDead(const QString& path);
