/*
 * Maps an applet to an ordered list of candidate programs, starts the first that will run, and
 * words the message for when none did. StartSettingsProgram walks the list through the
 * ProcessStarter it is given and records each name it tries. That record is what
 * NoSettingsProgramMessage takes as lookedFor.
 */
#include "common/desktop/SettingsPrograms.h"

#include "common/services/ProcessStarter.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// The order decides which program wins when several are installed. Programs that cover many
// settings get an argument naming the page: gnome-control-center takes "sound" for audio and
// "display" for the screen.
std::vector<SettingsProgram> SettingsPrograms(SystemTools::Applet applet) {
    switch (applet) {
    case SystemTools::Applet::Audio:
        return {{u"pavucontrol"_s, {}},
                {u"pavucontrol-qt"_s, {}},
                {u"gnome-control-center"_s, {u"sound"_s}},
                {u"systemsettings"_s, {u"kcm_pulseaudio"_s}},
                {u"mate-volume-control"_s, {}},
                {u"xfce4-mixer"_s, {}}};
    case SystemTools::Applet::Screen:
        return {{u"gnome-control-center"_s, {u"display"_s}},
                {u"systemsettings"_s, {u"kcm_kscreen"_s}},
                {u"xfce4-display-settings"_s, {}},
                {u"mate-display-properties"_s, {}},
                {u"lxrandr"_s, {}},
                {u"arandr"_s, {}}};
    case SystemTools::Applet::SystemInfo:
        return {{u"gnome-control-center"_s, {u"info-overview"_s}},
                {u"kinfocenter"_s, {}},
                {u"hardinfo"_s, {}},
                {u"mate-system-monitor"_s, {}},
                {u"xfce4-taskmanager"_s, {}}};
    }
    return {};
}

SystemTools::AppletStart StartSettingsProgram(SystemTools::Applet applet,
                                              ProcessStarter& processes) {
    SystemTools::AppletStart result;
    for (const SettingsProgram& candidate : SettingsPrograms(applet)) {
        // Recorded before the lookup, so the list also names programs that were not found. If
        // pavucontrol is missing and pavucontrol-qt starts, it holds those two names and the
        // search ends there.
        result.lookedFor << candidate.program;
        const QString path = processes.FindExecutable(candidate.program);
        if (path.isEmpty()) {
            continue;
        }
        // A program that is found but fails to start does not end the search; the next candidate
        // gets its turn.
        if (processes.StartDetached(path, candidate.arguments)) {
            result.started = true;
            result.program = path;
            return result;
        }
    }
    return result;
}

QString NoSettingsProgramMessage(SystemTools::Applet applet, const QStringList& lookedFor) {
    QString what;
    switch (applet) {
    case SystemTools::Applet::Audio:
        what = QCoreApplication::translate("SettingsPrograms", "audio");
        break;
    case SystemTools::Applet::Screen:
        what = QCoreApplication::translate("SettingsPrograms", "display");
        break;
    case SystemTools::Applet::SystemInfo:
        what = QCoreApplication::translate("SettingsPrograms", "system information");
        break;
    }
    // The two-argument arg fills both markers in one pass, so a "%1" inside an inserted value
    // would not be replaced again.
    return QCoreApplication::translate("SettingsPrograms",
                                       "No %1 settings program could be started. Velmora looked "
                                       "for: %2.")
        .arg(what, lookedFor.join(u", "_s));
}
