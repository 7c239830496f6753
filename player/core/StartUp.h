#pragma once

#include <QString>

class SettingsStore;
class StartUpHost;
struct PlayerState;

inline const QString kSettingsApplication = QStringLiteral("Tarvish's Velmora98");
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kForeColorKey = QStringLiteral("FrontColor");
inline const QString kBackColorKey = QStringLiteral("BackColor");

// The player's start-up, from reading the screen to the last menu toggle, in its fixed order.
void RunStartUp(StartUpHost& host, SettingsStore& settings, PlayerState& state);
