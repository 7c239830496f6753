#pragma once

#include "common/services/SystemTools.h"

#include <QString>
#include <QStringList>

#include <vector>

class ProcessStarter;

// The settings programs of the common Linux desktops for each applet the player offers, most
// widespread first; each starts with an argument list.
struct SettingsProgram {
    QString program;
    QStringList arguments;
};

[[nodiscard]] std::vector<SettingsProgram> SettingsPrograms(SystemTools::Applet applet);

// Starts the first program of the list that is found on PATH.
[[nodiscard]] SystemTools::AppletStart StartSettingsProgram(SystemTools::Applet applet,
                                                            ProcessStarter& processes);

// What the user reads when no settings program for `applet` is installed.
[[nodiscard]] QString NoSettingsProgramMessage(SystemTools::Applet applet,
                                               const QStringList& lookedFor);
