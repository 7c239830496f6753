/*
 * Picks the mode by the argument count: with one argument or more it hands them to the command
 * line and returns its exit status, otherwise it builds the window and runs Qt's event loop.
 */
#include "renamer/core/CommandLine.h"
#include "renamer/window/MainForm1.h"
#include "renamer/window/MountedVolumes.h"
#include "renamer/window/QtMessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <iostream>

namespace {

// The user's music directory when there is one; Linux has no drive of a Windows directory.
QString StartPlace() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) {
        // Has to come before the first output to take effect reliably.
        std::ios::sync_with_stdio(false);
        return quillet::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
    }
    QApplication app(argc, argv);
    // Built before the window, so that they are destroyed after it.
    QtMessageBoxes messages;
    MountedVolumes volumes;
    MainForm1 window(messages, volumes, StartPlace());
    window.show();
    return QApplication::exec();
}
