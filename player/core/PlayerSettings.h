#pragma once

#include <QString>

// Where the player keeps the one setting that outlives a run, the display colours.
inline const QString kSettingsApplication = QStringLiteral("Tarvish's Velmora98");
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kForeColorKey = QStringLiteral("FrontColor");
inline const QString kBackColorKey = QStringLiteral("BackColor");
