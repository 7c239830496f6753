#include "common/CommandLineText.h"
#include "common/DisplayCheck.h"
#include "common/ProgramData.h"
#include "common/desktop/EventLoopWaiter.h"
#include "common/desktop/Login1SystemTools.h"
#include "common/desktop/ProgramIdentity.h"
#include "common/desktop/QtColorDialog.h"
#include "common/desktop/QtFileDialogs.h"
#include "common/desktop/QtFolderBrowser.h"
#include "common/desktop/QtInputBox.h"
#include "common/desktop/QtMessageBoxes.h"
#include "common/desktop/QtProcessStarter.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/SteadyClock.h"
#include "common/desktop/SuiteTranslator.h"
#include "common/services/SuiteSettings.h"
#include "player/core/CommandQueue.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/paths/PathOnDisk.h"
#include "player/desktop/DBusInstanceBus.h"
#include "player/desktop/InstanceHandOver.h"
#include "player/desktop/InstanceInbox.h"
#include "player/desktop/PlayerCommandLine.h"
#include "player/extras/window/AboutPresenter.h"
#include "player/playlist/window/Playlist.h"
#include "player/window/DesktopOpener.h"
#include "player/window/MainForm.h"
#include "player/window/MediaControls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

// The About window's picture, found beside the program or in its installed data.
QString AboutPicturePath(const QString& programDirectory) {
    const std::string directory = QFile::encodeName(programDirectory).toStdString();
    return QFile::decodeName(
        QByteArray::fromStdString(common::FindProgramData(directory, "Data.dat").string()));
}

// Arguments are file names, in whatever bytes the file system holds them: each byte survives,
// where QCoreApplication::arguments() would make U+FFFD of what is not UTF-8.
QStringList ArgumentsFrom(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << PathFromBytes(QByteArray(argv[i]));
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    common::StartCommandLineTexts();
    // --help and --version answer before Qt looks for a display.
    const QStringList arguments = ArgumentsFrom(argc, argv);
    const PlayerCommandLine::Parsed early = PlayerCommandLine::Parse(arguments);
    if (early.help || early.version) {
        const QString text = early.help ? PlayerCommandLine::Usage() : PlayerCommandLine::Version();
        // A help that never arrived is no success.
        if (std::fputs(text.toLocal8Bit().constData(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "velmora%s%s\n", common::Tr(": cannot write the output: "),
                         std::strerror(errno));
            return 2;
        }
        return 0;
    }

    // Qt takes its options (-platform, -display ...) wherever they stand: it is given only what
    // comes before "--", after which every argument is an item to open.
    const qsizetype toolkitEnd = PlayerCommandLine::ToolkitArgumentsEnd(arguments);
    int toolkitArgc = static_cast<int>(toolkitEnd) + 1;

    // Qt would abort without a display: say what is wrong (the option, else the display) first.
    if (!common::DisplayReachable({argv + 1, argv + toolkitArgc})) {
        std::fputs(
            early.error.isEmpty()
                ? common::NoDisplayMessage("velmora").c_str()
                : (early.error + u'\n' + PlayerCommandLine::Usage()).toLocal8Bit().constData(),
            stderr);
        return 2;
    }
    QApplication app(toolkitArgc, argv);
    const SuiteTranslator translator(QStringLiteral("velmora"));
    SetProgramIdentity(QStringLiteral("velmora"));
    // Qt has taken its own options out of the arguments before "--" by now.
    const PlayerCommandLine::Parsed parsed =
        PlayerCommandLine::Parse(ArgumentsFrom(toolkitArgc, argv) + arguments.mid(toolkitEnd));
    if (!parsed.error.isEmpty()) {
        std::fputs((parsed.error + u'\n' + PlayerCommandLine::Usage()).toLocal8Bit().constData(),
                   stderr);
        return 2;
    }
    // One player per desktop: a later `velmora` gives its items to the running one and ends.
    InstanceInbox inbox;
    DBusInstanceBus instances(QDBusConnection::sessionBus(), inbox);
    if (InstanceHandOver::Run(parsed, PathOnDisk::CurrentDirectory(), instances) ==
        InstanceHandOver::Outcome::HandedOver) {
        return 0;
    }
    // The media engine parses numbers in the C locale; Qt has just set the user's.
    std::setlocale(LC_NUMERIC, "C");
    // The program ends when the main window closes, whatever other window is open.
    QApplication::setQuitOnLastWindowClosed(false);

    // Every outside service once, for both windows; the dialogs are owned by the main window
    // as soon as it exists.
    const QString programDirectory = QCoreApplication::applicationDirPath();
    QtSettingsStore settings(kSuiteSettingsApplication);
    QtMessageBoxes messages;
    QtColorDialog colors;
    QtProcessStarter processes;
    AboutPresenter about(AboutPicturePath(programDirectory));
    QtFileDialogs files;
    QtFolderBrowser folders;
    QtInputBox input;
    Login1SystemTools system;
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    PlayerServices services{.settings = &settings,
                            .messages = &messages,
                            .colors = &colors,
                            .processes = &processes,
                            .about = &about,
                            .files = &files,
                            .folders = &folders,
                            .input = &input,
                            .system = &system,
                            .waiter = &waiter,
                            .createMediaPlayer = [] { return CreateMediaPlayer(); },
                            .programDirectory = programDirectory,
                            .quit = [] { QCoreApplication::exit(0); }};

    MainForm window(std::move(services));
    messages.SetOwner(&window);
    colors.SetOwner(&window);
    files.SetOwner(&window);
    folders.SetOwner(&window);
    input.SetOwner(&window);
    about.SetWindows({&window, window.PlaylistWindow()}, &window);

    DesktopOpener opener(window.EntryCommands(), window.Trees(), messages);
    MediaControls mediaControls(window, [&opener](const QStringList& uris) {
        opener.OpenUrls(QUrl::fromStringList(uris), -1);
    });
    QTimer::singleShot(0, &window, [&] {
        window.StartUp();
        // Once the splash is gone: what the command line names, drops, and the media keys and
        // desktop controls when there is a session bus.
        // Each opening runs in its turn with the media controls' commands, never inside a wait.
        opener.ConnectTo(window);
        window.Queue().Post(
            [&] { opener.OpenArguments(parsed.arguments, PathOnDisk::CurrentDirectory()); });
        (void)mediaControls.Register(QDBusConnection::sessionBus(),
                                     QCoreApplication::applicationPid());
        inbox.Start(mediaControls.Control(), [&opener, &window](const QStringList& items) {
            window.Queue().Post(
                [&opener, items] { opener.OpenArguments(items, PathOnDisk::CurrentDirectory()); });
        });
    });
    return QApplication::exec();
}
