#include "common/desktop/QtMessageBoxes.h"
#include "player/desktop/PlayerCommandLine.h"
#include "player/window/DesktopOpener.h"
#include "player/window/MainForm.h"
#include "player/window/MediaControls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QTimer>
#include <QUrl>

#include <clocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    // --help and --version answer before Qt looks for a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const PlayerCommandLine::Parsed early = PlayerCommandLine::Parse(arguments);
        early.help || early.version) {
        const QString text = early.help ? PlayerCommandLine::Usage() : PlayerCommandLine::Version();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -display ...) out of the arguments by now.
    const PlayerCommandLine::Parsed parsed =
        PlayerCommandLine::Parse(QCoreApplication::arguments().mid(1));
    if (!parsed.error.isEmpty()) {
        std::fputs((parsed.error + u'\n' + PlayerCommandLine::Usage()).toLocal8Bit().constData(),
                   stderr);
        return 2;
    }
    // The media engine parses numbers in the C locale; Qt has just set the user's.
    std::setlocale(LC_NUMERIC, "C");
    // The program ends when the main window closes, whatever other window is open.
    QApplication::setQuitOnLastWindowClosed(false);

    MainForm window;
    QtMessageBoxes messages(&window);
    DesktopOpener opener(window.EntryCommands(), window.Trees(), messages);
    MediaControls mediaControls(window, [&opener](const QStringList& uris) {
        opener.OpenUrls(QUrl::fromStringList(uris), -1);
    });
    QTimer::singleShot(0, &window, [&] {
        window.StartUp();
        // Once the splash is gone: what the command line names, drops, and the media keys and
        // desktop controls when there is a session bus.
        opener.ConnectTo(window);
        opener.OpenArguments(parsed.arguments, QDir::currentPath());
        (void)mediaControls.Register(QDBusConnection::sessionBus(),
                                     QCoreApplication::applicationPid());
    });
    return QApplication::exec();
}
