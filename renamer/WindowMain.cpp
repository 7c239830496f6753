// The window of quillet, started by `quillet` when it gets no arguments.
#include "renamer/window/MainForm1.h"
#include "renamer/window/MountedVolumes.h"
#include "renamer/window/QtRenamePreview.h"

#include "common/CommandLineText.h"
#include "common/DisplayCheck.h"
#include "common/desktop/ProgramIdentity.h"
#include "common/desktop/QtMessageBoxes.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/SuiteTranslator.h"
#include "common/services/SuiteSettings.h"

#include <QApplication>

#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace {

// The user's music directory when there is one; Linux has no drive of a Windows directory.
QString StartPlace() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
}

} // namespace

int main(int argc, char* argv[]) {
    common::StartCommandLineTexts();
    // Qt would abort without a display; one line says what to do instead.
    if (!common::DisplayReachable({argv + 1, argv + argc})) {
        std::fputs(common::NoDisplayMessage("quillet").c_str(), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    const SuiteTranslator translator(QStringLiteral("quillet"));
    SetProgramIdentity(QStringLiteral("quillet"));
    QtMessageBoxes messages;
    QtRenamePreview preview;
    QtSettingsStore settings(kSuiteSettingsApplication);
    MountedVolumes volumes;
    MainForm1 window(messages, preview, settings, volumes, StartPlace(),
                     quillet::JournalDirectory::Default());
    messages.SetOwner(&window);
    preview.SetOwner(&window);
    window.show();
    return QApplication::exec();
}
