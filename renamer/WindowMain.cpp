// The window of quillet, started by `quillet` when it gets no arguments.
#include "renamer/window/MainForm1.h"
#include "renamer/window/MountedVolumes.h"

#include "common/desktop/ProgramIdentity.h"
#include "common/desktop/QtMessageBoxes.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/services/SuiteSettings.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// The user's music directory when there is one; Linux has no drive of a Windows directory.
QString StartPlace() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetProgramIdentity(QStringLiteral("quillet"));
    QtMessageBoxes messages;
    QtSettingsStore settings(kSuiteSettingsApplication);
    MountedVolumes volumes;
    MainForm1 window(messages, settings, volumes, StartPlace(),
                     quillet::JournalDirectory::Default());
    messages.SetOwner(&window);
    window.show();
    return QApplication::exec();
}
