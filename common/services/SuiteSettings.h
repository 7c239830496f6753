#pragma once

#include "common/SuiteSettingsFile.h"

#include <QString>

// The settings application of the whole suite, named after the player: the player's colours
// and the code page of tag text, which all three programs share, live in it.
inline const QString kSuiteSettingsApplication = QString::fromUtf8(
    common::kSuiteSettingsName.data(), qsizetype(common::kSuiteSettingsName.size()));
