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
class TreeSearch;

// Media the desktop hands the player: the command line, drops from a file manager onto either
// window, URIs from the media controls. Files and folders become playlist entries; whatever
// could not be opened is told in one message and the rest still opens.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    DesktopOpener(PlaylistCommands& commands, TreeSearch& trees, MessageBoxes& messages,
                  QObject* parent = nullptr);

    // Takes drops on the main window, the playlist window and its list. While a tree is
    // searched, nothing may change the playlist: what comes meanwhile is opened once the search
    // has ended.
    void ConnectTo(MainForm& window);

    void OpenArguments(const QStringList& arguments, const QString& workingDirectory);
    // At `position` of the playlist, or at its end for -1.
    void OpenUrls(const QList<QUrl>& urls, int position);

private:
    void Open(const QList<PlayerCommandLine::Item>& items, int position);
    void OpenWaiting();
    // A tree is being searched, or this opening is walking its own folders.
    [[nodiscard]] bool Busy() const;

    PlaylistCommands& m_commands;
    TreeSearch& m_trees;
    MessageBoxes& m_messages;
    // Between the first walk of an opening and its entries going in.
    bool m_expanding = false;
    QList<std::pair<QList<PlayerCommandLine::Item>, int>> m_waiting;
};
