#pragma once

#include <QObject>
#include <QStringList>

class FileDialogs;
class FolderBrowser;
class MessageBoxes;
class PlaylistCommands;
class TreeSearch;

// Adding entries: files picked in the multiple-selection dialog, and every MP3 file of a
// directory tree. Paths are kept exactly as the file system gives them.
class SearchDIR : public QObject {
    Q_OBJECT

public:
    SearchDIR(PlaylistCommands& commands, TreeSearch& trees, MessageBoxes& messages,
              FileDialogs& files, FolderBrowser& folders, QObject* parent = nullptr);

    void AddFiles();
    // The tree is searched while the windows go on; nothing starts a second search meanwhile.
    void AddDirectory();

    [[nodiscard]] static QString CountMessage(int directories, int files);

private:
    PlaylistCommands& m_commands;
    TreeSearch& m_trees;
    MessageBoxes& m_messages;
    FileDialogs& m_files;
    FolderBrowser& m_folders;
};
