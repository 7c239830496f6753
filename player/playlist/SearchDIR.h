#pragma once

#include <QObject>
#include <QStringList>

class FileDialogs;
class FolderBrowser;
class MessageBoxes;
class PlaylistCommands;
class Waiter;

// Adding entries: files picked in the multiple-selection dialog, and every MP3 file of a
// directory tree. Paths are kept exactly as the file system gives them.
class SearchDIR : public QObject {
    Q_OBJECT

public:
    // What a walk of a tree found: every directory searched (the chosen one included, and
    // those that could not be read), and the MP3 files, directory by directory in depth-first
    // order.
    struct Found {
        int directories = 0;
        QStringList files;
    };

    SearchDIR(PlaylistCommands& commands, MessageBoxes& messages, FileDialogs& files,
              FolderBrowser& folders, Waiter& waiter, QObject* parent = nullptr);

    void AddFiles();
    // The tree is searched on a thread of its own while the windows go on; the commands that
    // change the playlist should be off meanwhile (see Busy).
    void AddDirectory();
    [[nodiscard]] bool Searching() const { return m_searching; }

    // Directories whose names begin with "." are left out with all below them; links to
    // directories are not followed; links to files count as files.
    [[nodiscard]] static Found CollectMp3Files(const QString& base);
    [[nodiscard]] static QString CountMessage(int directories, int files);

Q_SIGNALS:
    // A tree search starts (true) or has ended (false).
    void Busy(bool searching);

private:
    PlaylistCommands& m_commands;
    MessageBoxes& m_messages;
    FileDialogs& m_files;
    FolderBrowser& m_folders;
    Waiter& m_waiter;
    bool m_searching = false;
};
