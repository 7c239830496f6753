#pragma once

#include "player/desktop/PlayerCommandLine.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

class MainForm;
class MessageBoxes;
class PlaylistCommands;
class QAction;

// Media the desktop hands the player: the command line, drops from a file manager onto either
// window, URIs from the media controls. Files and folders become playlist entries; whatever
// could not be opened is told in one message and the rest still opens.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    DesktopOpener(PlaylistCommands& commands, MessageBoxes& messages, QObject* parent = nullptr);

    // Takes drops on the main window, the playlist window and its list. While the window's
    // "&Add Files..." is off (a tree is being searched), nothing may change the playlist: what
    // comes meanwhile is opened once it is on again.
    void ConnectTo(MainForm& window);

    void OpenArguments(const QStringList& arguments, const QString& workingDirectory);
    // At `position` of the playlist, or at its end for -1.
    void OpenUrls(const QList<QUrl>& urls, int position);

private:
    void Open(const QList<PlayerCommandLine::Item>& items, int position);
    void OpenWaiting();

    PlaylistCommands& m_commands;
    MessageBoxes& m_messages;
    QPointer<QAction> m_adding;
    QList<std::pair<QList<PlayerCommandLine::Item>, int>> m_waiting;
};
