#pragma once

#include "common/services/SuiteSettings.h"

#include <QString>

// Where the player keeps the one setting that outlives a run, the display colours: in the
// suite's settings application (kSuiteSettingsApplication).
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kForeColorKey = QStringLiteral("FrontColor");
inline const QString kBackColorKey = QStringLiteral("BackColor");
